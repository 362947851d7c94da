// The outcome of an evaluation: 0 for success, otherwise the step that was refused. Callers tell
// only 0 from not 0; when it is not 0 the value means nothing.
#pragma once

#include <cstdint>

enum EvalStatus : std::uint16_t {
  kEvalSuccess = 0,
  kEvalBadForm = 1,           // no number, group, variable, PI or function call where one belongs
  kEvalNegativeRoot = 2,      // SQRT of a negative number
  kEvalLogarithmDomain = 3,   // LN or LOG of a number not above 0
  kEvalFactorialRange = 4,    // FAC below 0 or from 34 on
  kEvalDivisionByZero = 5,
  kEvalPowerUndefined = 6,    // 0^0, or a negative base with an exponent that is not whole
  kEvalTooLarge = 7,          // beyond the range bound, or a result that is no finite number
  kEvalArcsinDomain = 8,
  kEvalArccosDomain = 9,
};
