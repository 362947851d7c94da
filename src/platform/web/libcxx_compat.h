// Emscripten 3.1's libc++ lacks three pieces of C++20 that the program uses: std::from_chars and
// std::to_chars for doubles, and std::bit_cast. The web build includes this header in every file (cmake/web.cmake),
// so that the program compiles unchanged; a newer libc++ that has them leaves it empty.
#pragma once

#include <bit>
#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include "platform/web/short_decimal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {

// Read through strtod where ReadShortDecimal does not take the text; overflow and underflow
// reported as out of range.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const char* fastEnd = nullptr;
  if (ReadShortDecimal(first, last, value, fastEnd)) return {fastEnd, errc()};
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = strtod(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {first + used, errc::result_out_of_range};
  value = read;
  return {first + used, errc()};
}

// The shortest text that reads back as the same value, in fixed or scientific notation, whichever
// is shorter (fixed on a tie), as the standard's plain to_chars writes it.
inline to_chars_result to_chars(char* first, char* last, double value) {
  char scientific[40], fixed[400];
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
    if (strtod(scientific, nullptr) == value) break;
  }
  const char* e = std::strchr(scientific, 'e');
  const int exponent = e == nullptr ? 0 : std::atoi(e + 1);
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, precision - exponent), value);
  const char* text = std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
  const size_t length = std::strlen(text);
  if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
  std::memcpy(first, text, length);
  return {first + length, errc()};
}

}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif
