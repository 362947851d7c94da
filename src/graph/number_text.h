// Numbers as the graph screen writes them: fixed decimals, a point as separator, no leading
// blanks, and never "-0.00" for a value that rounds to zero.
#pragma once

#include <string>

std::string FixedDecimals(double value, int decimals);

// The same below a million; from a million on, where fixed decimals grow too wide for the graph
// screen's fields, in E-notation with that many decimals ("1.23E+06").
std::string FixedOrExponent(double value, int decimals);
