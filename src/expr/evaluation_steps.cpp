#include "expr/evaluation_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "expr/character_classes.h"
#include "expr/function_names.h"
#include "platform/random.h"

namespace {

double Finite(double value, EvalStatus& status) {
  if (std::isfinite(value)) return value;
  status = kEvalTooLarge;
  return 0.0;
}

// For a number beyond the double range either way: whether it is too large rather than too small,
// from the decimal place of its first significant digit and its exponent.
bool BeyondLargestDouble(std::string_view text) {
  const std::string_view mantissa = text.substr(0, text.find('E'));
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t significant = mantissa.find_first_of("123456789");
  if (significant == std::string_view::npos) return false;
  const long place = significant < point ? static_cast<long>(point - significant) - 1
                                         : -static_cast<long>(significant - point);
  long exponent = 0;
  bool negative = false;
  for (std::size_t i = mantissa.size() + 1; i < text.size(); ++i) {
    if (text[i] == '-') negative = true;
    else if (IsDigit(text[i]) && exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
  }
  return place + (negative ? -exponent : exponent) > 0;
}

// n! as n * (n - 1)!, the innermost product first.
double Factorial(double v) {
  const int n = static_cast<int>(v);
  double result = 1.0;
  for (int k = 2; k <= n; ++k) result *= k;
  return result;
}

// A whole number from 0 to n - 1 for n = |v| rounded (halves to the even neighbour) and taken as
// an unsigned 16-bit number.
double RandomValue(double v) {
  const double n = std::fmod(std::nearbyint(std::fabs(v)), 65536.0);
  return RandomBelow(static_cast<int>(n));
}

// Digits with at most one point and at most 15 digits in all: the digits as a whole number and the
// power of ten below it are both exact doubles, so their quotient is the correctly rounded value,
// the same that from_chars gives, in a fraction of its time. Anything else is not taken here.
std::optional<double> ShortDecimal(std::string_view text) {
  constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (text.empty() || text.size() > 16) return std::nullopt;
  int64_t digits = 0;
  int count = 0;
  int fractionDigits = -1;
  for (const char c : text) {
    if (c == '.' && fractionDigits < 0) {
      fractionDigits = 0;
    } else if (IsDigit(c)) {
      digits = digits * 10 + (c - '0');
      ++count;
      if (fractionDigits >= 0) ++fractionDigits;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0 || count > 15) return std::nullopt;
  return static_cast<double>(digits) / kPowersOfTen[std::max(fractionDigits, 0)];
}

}  // namespace

bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits();
  }
  if (i < text.size() && text[i] == 'E') {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

// A text that is not a number as a whole ("2E" at the end, '2E(') is worth 0 without a fault.
double ValueSteps::Number(std::string_view digits, EvalStatus& status) const {
  if (const std::optional<double> value = ShortDecimal(digits)) return *value;
  if (!IsDecimalNumber(digits)) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (BeyondLargestDouble(digits)) status = kEvalTooLarge;
    return 0.0;
  }
  // The other failure is a lone point, what is left of "0." when its "0" is left out.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0.0;
  return value;
}

double ValueSteps::Variable(char letter, EvalStatus& status) const {
  return Finite(variables[static_cast<std::size_t>(letter - 'A')], status);
}

double ValueSteps::Add(double a, double b, EvalStatus& status) const {
  return Finite(a + b, status);
}

double ValueSteps::Multiply(double a, double b, EvalStatus& status) const {
  if (a == 0.0 || b == 0.0) return 0.0;
  // Factors below 1e18 keep ln|a| + ln|b| below 83, inside the bound: the common case needs no
  // logarithm.
  if (std::fabs(a) < 1e18 && std::fabs(b) < 1e18) return a * b;
  if (std::log(std::fabs(a)) + std::log(std::fabs(b)) > kRangeBound) {
    status = kEvalTooLarge;
    return 0.0;
  }
  return a * b;
}

double ValueSteps::Divide(double a, double b, EvalStatus& status) const {
  if (b == 0.0) {
    status = kEvalDivisionByZero;
    return 0.0;
  }
  return Finite(a / b, status);
}

// The bound on |b ln |a|| refuses results too small as well as too large. Within it the value is
// taken with pow rather than as e^(b ln a), which would be off in the last digits for whole powers
// such as 3^2.
double ValueSteps::Power(double base, double exponent, EvalStatus& status) const {
  if (base != 0.0 && std::fabs(exponent * std::log(std::fabs(base))) > kRangeBound) {
    status = kEvalTooLarge;
    return 0.0;
  }
  if (base > 0.0) return std::pow(base, exponent);
  if (base == 0.0) {
    if (exponent == 0.0) status = kEvalPowerUndefined;
    return 0.0;
  }
  if (exponent != std::trunc(exponent)) {
    status = kEvalPowerUndefined;
    return 0.0;
  }
  const double magnitude = std::pow(-base, exponent);
  const bool odd = exponent / 2.0 != std::trunc(exponent / 2.0);
  return odd ? -magnitude : magnitude;
}

double ValueSteps::Function(int place, double v, EvalStatus& status) const {
  const auto refuse = [&status](EvalStatus code) {
    status = code;
    return 0.0;
  };
  switch (place) {
    case kFunctionAbs: return std::fabs(v);
    case kFunctionSqrt: return v < 0.0 ? refuse(kEvalNegativeRoot) : std::sqrt(v);
    case kFunctionSqr: return Finite(v * v, status);
    case kFunctionSin: return std::sin(v);
    case kFunctionCos: return std::cos(v);
    case kFunctionTan: return Finite(std::sin(v) / std::cos(v), status);
    case kFunctionArctan: return std::atan(v);
    case kFunctionArcsin:
      if (std::fabs(v) > 1.0) return refuse(kEvalArcsinDomain);
      if (v == 1.0) return kHalfPi;
      if (v == -1.0) return -kHalfPi;
      return std::atan(v / std::sqrt(1.0 - v * v));
    case kFunctionArccos:
      if (std::fabs(v) > 1.0) return refuse(kEvalArccosDomain);
      if (v == 0.0) return kHalfPi;
      return std::atan(std::sqrt(1.0 - v * v) / v) + (v < 0.0 ? kPi : 0.0);
    case kFunctionLn: return v <= 0.0 ? refuse(kEvalLogarithmDomain) : std::log(v);
    case kFunctionLog:
      return v <= 0.0 ? refuse(kEvalLogarithmDomain) : std::log(v) / std::log(10.0);
    case kFunctionExp: return std::fabs(v) > kRangeBound ? refuse(kEvalTooLarge) : std::exp(v);
    case kFunctionFac:
      return v < 0.0 || v >= kFactorialBound ? refuse(kEvalFactorialRange) : Factorial(v);
    case kFunctionInt: return std::trunc(v);
    case kFunctionRnd: return RandomValue(v);
    case kFunctionSgn: return v == 0.0 ? 0.0 : v / std::fabs(v);
  }
  return refuse(kEvalBadForm);
}
