// The checker of expression texts: it accepts or refuses a typed text by its form alone. It knows
// no domain (a negative root or a division by zero is the evaluator's to find) and tells nothing
// but accepted or refused.
#pragma once

#include <string>

// Upper case for a to z; a leading '.' gets a "0" in front ('.5*X' becomes '0.5*X'); then a
// leading '+' is deleted. So '+.5' becomes ".5", which the checker refuses.
void NormalizeExpression(std::string& text);

// Normalises the text in place, so that the caller stores the normalised form, and tells whether
// the parse ended good. The parse ends at the first character that cannot continue the
// expression: "2X" and '(X+1' are accepted. The empty text is refused.
bool CheckExpression(std::string& text);
