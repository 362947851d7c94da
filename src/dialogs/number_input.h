// The entry of a real number at the cursor: digits, one point and a leading minus; the key 't'
// fetches the result of the pocket calculator instead.
#pragma once

#include <string_view>

// The value of a decimal number text: optional leading blanks, an optional sign, digits with an
// optional point and fraction (at least one digit), an optional exponent with 'E' or 'e'. Any
// other text, and a number beyond the double range, is worth 0.
double NumberTextValue(std::string_view text);

// Reads a number typed at the cursor in the caller's window and colours, up to 38 characters,
// ended by Enter. '-' is taken as the first character only, '.' once; Backspace removes the last
// character; a ',' is taken as '.'. 't' runs the calculator and takes its result as the whole
// entry, ending it; nothing of that result is written. Esc leaves the entry (false, `value`
// unchanged) where the caller lets it; every other key does nothing.
enum class EscapeKey { Ignored, LeavesEntry };
bool ReadNumber(double& value, EscapeKey escape = EscapeKey::Ignored);
