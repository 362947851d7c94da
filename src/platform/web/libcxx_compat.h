// Emscripten 3.1's libc++ lacks two pieces of C++20 that the program uses: std::from_chars for
// doubles and std::bit_cast. The web build includes this header in every file (cmake/web.cmake),
// so that the program compiles unchanged; a newer libc++ that has them leaves it empty.
#pragma once

#include <bit>
#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include "platform/web/short_decimal.h"

#include <cerrno>
#include <cstdlib>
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
