#include "expr/checker.h"

#include <algorithm>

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
  return FindExpressionFault(text).kind == ExpressionFaultKind::None;
}

ExpressionFault FindExpressionFault(const std::string& normalizedText) {
  ExpressionParser<FormSteps> parser(normalizedText, false, FormSteps{});
  parser.Parse();
  const auto at = [&](std::ptrdiff_t position) {
    return static_cast<std::size_t>(std::min<std::ptrdiff_t>(
        std::max<std::ptrdiff_t>(position, 0), static_cast<std::ptrdiff_t>(normalizedText.size())));
  };
  if (parser.Status() == kEvalSuccess) {
    // A complete expression with characters behind it ("X2", 'X(X+1)') is a typing slip, not the
    // product it looks like: refused, so that the line is typed again.
    if (parser.AtEnd()) return {};
    return {ExpressionFaultKind::UnexpectedCharacter, at(parser.Position())};
  }
  switch (parser.Fault()) {
    case FormFault::UnknownFunction: {
      // Behind the whole run of letters, so that Backspace takes the unknown name back.
      std::size_t end = at(parser.FaultPosition());
      while (end < normalizedText.size() && IsLetter(normalizedText[end])) ++end;
      return {ExpressionFaultKind::UnknownFunction, end};
    }
    case FormFault::UnclosedParenthesis:
      return {ExpressionFaultKind::UnclosedParenthesis, normalizedText.size()};
    case FormFault::Incomplete:
      return {ExpressionFaultKind::Incomplete, normalizedText.size()};
    case FormFault::UnexpectedCharacter:
    case FormFault::TooDeep:
    case FormFault::None:
      break;
  }
  return {ExpressionFaultKind::UnexpectedCharacter, at(parser.FaultPosition())};
}
