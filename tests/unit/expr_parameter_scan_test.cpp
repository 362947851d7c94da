#include <gtest/gtest.h>

#include <array>
#include <string>

#include "expr/parameter_scan.h"

namespace {

struct ScanCase {
  const char* text;
  const char* marked;  // the letters marked, in alphabetical order
};

constexpr ScanCase kScanCases[] = {
    {"A*X^2+B", "AB"},
    {"SIN(K*X)", "K"},
    {"PI*X", ""},
    {"P*I", "IP"},
    {"X", ""},
    {"A*X", "A"},
    {"X*B", "B"},
    {"2E5*X", "E"},
    {"C", "C"},
    {"AX+B", "B"},
    {"a*X", ""},  // only upper-case letters count
    {"Z+Y*SQRT(Q)-ARCCOS(P)", "PQYZ"},
    {"", ""},
};

TEST(ParameterScan, MarksLettersThatStandAlone) {
  for (const ScanCase& c : kScanCases) {
    std::array<bool, 26> used{};
    used.fill(true);  // old flags must not survive the scan
    ScanParameters(c.text, used);
    std::string marked;
    for (int i = 0; i < 26; ++i) {
      if (used[static_cast<std::size_t>(i)]) marked += static_cast<char>('A' + i);
    }
    EXPECT_EQ(marked, c.marked) << "text '" << c.text << "'";
  }
}

}  // namespace
