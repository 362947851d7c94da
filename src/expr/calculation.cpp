/*
 * Runs the shared expression parser with steps that refuse variables, and accepts a value only
 * when the whole text was read without a fault.
 */
#include "expr/calculation.h"

#include <string>

#include "expr/checker.h"
#include "expr/evaluation_steps.h"
#include "expr/expression_parser.h"

namespace {

// The evaluator's steps, with the variables and the numbers that are not whole refused.
struct CalculationSteps : ValueSteps {
  double Number(std::string_view digits, EvalStatus& status) const {
    if (!IsDecimalNumber(digits)) status = kEvalBadForm;
    return ValueSteps::Number(digits, status);
  }
  double Variable(char, EvalStatus& status) const {
    status = kEvalBadForm;
    return 0.0;
  }
};

// The inherited steps are built with a table, though Variable above answers without reading it.
const VariableTable kNoVariables{};

}  // namespace

EvalResult EvaluateCalculation(std::string_view text) {
  // Normalising changes the text in place, so it works on a copy: ".5" becomes "0.5", "+3" becomes
  // "3".
  std::string normalized(text);
  NormalizeExpression(normalized);
  ExpressionParser<CalculationSteps> parser(normalized, true, CalculationSteps{{kNoVariables}});
  const double value = parser.Parse();
  if (parser.Status() != kEvalSuccess) return {0.0, parser.Status()};
  if (!parser.AtEnd()) return {0.0, kEvalBadForm};
  return {value, kEvalSuccess};
}
