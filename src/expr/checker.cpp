#include "expr/checker.h"

#include "expr/expression_parser.h"

void NormalizeExpression(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (!text.empty() && text.front() == '.') text.insert(0, 1, '0');
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
}

bool CheckExpression(std::string& text) {
  NormalizeExpression(text);
  ExpressionParser<FormSteps> parser(text, false, FormSteps{});
  parser.Parse();
  // A complete expression with characters behind it ("2X", 'X(X+1)') is a typing slip, not the
  // product it looks like: refused, so that the line is typed again.
  return parser.Status() == kEvalSuccess && parser.AtEnd();
}
