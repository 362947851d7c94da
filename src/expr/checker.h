// The checker of expression texts: it accepts or refuses a typed text by its form alone. It knows
// no domain (a negative root or a division by zero is the evaluator's to find) and tells nothing
// but accepted or refused.
#pragma once

#include <cstddef>
#include <string>

// Upper case for a to z; a leading '.' gets a "0" in front ('.5*X' becomes '0.5*X'); then a
// leading '+' is deleted. So '+.5' becomes ".5", which the checker refuses.
void NormalizeExpression(std::string& text);

// Normalises the text in place, so that the caller stores the normalised form, and tells whether
// the text is one complete expression: the parse ended good and used every character. So "2X",
// 'X(X+1)' and 'X2' are refused; a '(' left open at the end is not ('(X+1' and 'SIN(X' are
// accepted). The empty text is refused. Texts loaded from a file are never checked.
bool CheckExpression(std::string& text);

// Why a text is refused, and where: `position` is the index of the first character the checker
// could not take, the end of the run of letters of an unknown name, or the text's length when the
// text ended too soon.
enum class ExpressionFaultKind { None, UnexpectedCharacter, UnknownFunction, UnclosedParenthesis,
                                 Incomplete };
struct ExpressionFault {
  ExpressionFaultKind kind = ExpressionFaultKind::None;
  std::size_t position = 0;
};

// The fault of a normalised text, or kind None when CheckExpression would accept it.
ExpressionFault FindExpressionFault(const std::string& normalizedText);
