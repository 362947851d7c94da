/*
 * Formats doubles with snprintf; magnitudes below 1e6 share the fixed-decimal path and its sign
 * clean-up.
 */
#include "graph/number_text.h"

#include <cmath>
#include <cstdio>

std::string FixedDecimals(double value, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // A negative value that rounds to zero: drop the sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FixedOrExponent(double value, int decimals) {
  // The limit is tested before rounding, so 999999.999 with two decimals still comes out as
  // "1000000.00".
  if (std::fabs(value) < 1e6) return FixedDecimals(value, decimals);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
  return buffer;
}
