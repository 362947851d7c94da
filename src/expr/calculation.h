// The value of a calculation, as the pocket calculator takes it: an expression text of numbers,
// PI, the operators, parentheses and the functions of the general expressions, with no variables,
// read as a whole.
#pragma once

#include <string_view>

#include "expr/eval_status.h"
#include "expr/evaluator.h"

// Upper and lower case alike. A letter that is no function and not PI, a number that is not whole
// ("2E"), and anything left behind where the expression ends ("2X", "3)") give kEvalBadForm; the
// domain and range faults are the evaluator's own.
EvalResult EvaluateCalculation(std::string_view text);
