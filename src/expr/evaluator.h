// The evaluator of expression texts: the value of a text for the current values of its variables.
// A caller binds the parameters in use and x with SetVariable, then evaluates. The text is read
// anew at every call; the evaluation allocates nothing and keeps nothing but the variable table.
#pragma once

#include <string_view>

#include "expr/eval_status.h"

struct EvalResult {
  double value;  // 0 when status is not 0
  EvalStatus status;
};

// Binds a letter, upper or lower case, to a value; any other character is ignored. A letter keeps
// its value until it is bound again; all are 0 at the start.
void SetVariable(char letter, double value);

// The value of a text as CheckExpression stores it. A lower-case letter is no letter here and
// gives status 1. The caller's text is not changed.
EvalResult EvaluateExpression(std::string_view text);
