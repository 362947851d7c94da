// Numbers as the graph screen writes them: fixed decimals, a point as separator, no leading
// blanks, and never "-0.00" for a value that rounds to zero.
#pragma once

#include <string>

std::string FixedDecimals(double value, int decimals);
