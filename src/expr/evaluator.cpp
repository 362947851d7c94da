#include "expr/evaluator.h"

#include "expr/evaluation_steps.h"
#include "expr/expression_parser.h"

namespace {

VariableTable variableTable{};

}  // namespace

void SetVariable(char letter, double value) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (IsLetter(letter)) variableTable[static_cast<std::size_t>(letter - 'A')] = value;
}

EvalResult EvaluateExpression(std::string_view text) {
  ExpressionParser<ValueSteps> parser(text, true, ValueSteps{variableTable});
  const double value = parser.Parse();
  // A refused evaluation hands out 0, so that no meaningless value is ever shown.
  if (parser.Status() != kEvalSuccess) return {0.0, parser.Status()};
  return {value, kEvalSuccess};
}
