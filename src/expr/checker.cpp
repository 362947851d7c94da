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
  return parser.Status() == kEvalSuccess;
}
