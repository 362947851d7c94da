// Finds the family parameters of an expression text.
#pragma once

#include <array>
#include <string_view>

// used[0] for 'A' to used[25] for 'Z'. A letter is marked when it stands alone: an upper-case
// letter other than X with no upper-case letter right before or after it. So 'A*X^2+B' marks A
// and B, 'SIN(K*X)' marks K only, PI and the function names mark nothing, and the E of a number
// such as '2E5' is marked.
void ScanParameters(std::string_view text, std::array<bool, 26>& used);
