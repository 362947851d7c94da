// The evaluator's steps: the values of numbers, variables and functions and the arithmetic of the
// operators. Every step that could leave a function's domain or the number range is tested before
// it is taken; a refused step sets its status and leaves the value meaningless. No step ever hands
// on an infinity or NaN with status 0.
#pragma once

#include <array>
#include <string_view>

#include "expr/eval_status.h"

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
// Bound of the natural logarithm of every product, power and exponential (e^87.4 is about 9e37).
constexpr double kRangeBound = 87.4;
constexpr double kFactorialBound = 34.0;

// Whether the characters of a number as the reader scans it form a whole decimal number: digits,
// an optional point with optional fraction digits, an optional 'E' with an optional sign and at
// least one digit. The integer digits may be missing only where the reader left out the "0" it put
// in front of a leading point. A number that is not whole ("2E") is worth 0 without a fault.
bool IsDecimalNumber(std::string_view text);

// One value per letter 'A' to 'Z'; the slot of X holds the free variable.
using VariableTable = std::array<double, 26>;

struct ValueSteps {
  const VariableTable& variables;

  double Number(std::string_view digits, EvalStatus& status) const;
  double Variable(char letter, EvalStatus& status) const;
  double Pi() const { return kPi; }
  double Add(double a, double b, EvalStatus& status) const;
  double Multiply(double a, double b, EvalStatus& status) const;
  double Divide(double a, double b, EvalStatus& status) const;
  double Power(double base, double exponent, EvalStatus& status) const;
  double Function(int place, double argument, EvalStatus& status) const;
};
