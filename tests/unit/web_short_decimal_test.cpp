// The web build's quick reading of decimal numbers: what it takes it reads to the same double as
// strtod, and it leaves everything else to strtod.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/web/short_decimal.h"

namespace {

// The text read both ways: taken, the same bits and the same end as strtod.
void ExpectAsStrtod(const std::string& text) {
  double value = -1.0;
  const char* end = nullptr;
  ASSERT_TRUE(ReadShortDecimal(text.data(), text.data() + text.size(), value, end)) << text;
  char* strtodEnd = nullptr;
  const double expected = std::strtod(text.c_str(), &strtodEnd);
  EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text << ": " << value << " vs " << expected;
  EXPECT_EQ(end - text.data(), strtodEnd - text.c_str()) << text;
}

TEST(WebShortDecimal, ReadsAsStrtodDoes) {
  for (const char* text : {"0", "7", "3", "0.5", ".5", "5.", "2.5E3", "2.5e-3", "1E+22", "1E-22", "0.1", "0.3",
                           "123456789012345", "0.000000000000000000001", "000000000000000000000042",
                           "99999999999999.9", "4.35", "1.5x", "9.99999999999999E-8"}) {
    ExpectAsStrtod(text);
  }
  std::mt19937_64 random(15);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 15);
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    text.insert(static_cast<size_t>(point), ".");
    const int exponent = static_cast<int>(random() % 15) - 7;  // the power of ten stays within 22
    if (random() % 2) text += "E" + std::to_string(exponent);
    ExpectAsStrtod(text);
  }
}

TEST(WebShortDecimal, LeavesOtherTextsToStrtod) {
  for (const char* text : {"", ".", "E5", "-1", "+1", "1234567890123456", "1E23", "1E-23", "0.5E-22", "2E", "2E+",
                           "1E99999999999", "inf", " 1"}) {
    double value = -1.0;
    const char* end = nullptr;
    EXPECT_FALSE(ReadShortDecimal(text, text + std::strlen(text), value, end)) << text;
    EXPECT_EQ(value, -1.0) << text;
  }
}

}  // namespace
