// The line input of numbers: echo, editing, and what counts as a number.
#include <gtest/gtest.h>

#include <string>

#include "test_backend.h"
#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace {

// Queues typed keys in the machine, lets ReadReal or ReadInteger take them, and checks the number,
// the echo and what stays behind. A read may keep the rest of its line for the next one, so SetUp
// discards that line as well as resetting the machine.
class LineInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    DiscardInputLine();
    InstallBackend(&backend_);
  }
  void TearDown() override { InstallBackend(nullptr); }
  void Type(const std::string& keys) {
    for (char c : keys) TheMachine().keys.push_back(static_cast<uint8_t>(c));
  }
  TypedKeysOnly backend_;
};

TEST_F(LineInputTest, RealsAsTheyAreTyped) {
  struct Case {
    std::string typed;
    bool ok;
    double value;
  };
  // Empty lines are passed over, a comma serves as decimal point, and a backspace takes back the x
  // in "4x". Hex, "inf" and a value too large for a double are refused.
  const Case cases[] = {
      {"3\r", true, 3.0},        {"-1\r", true, -1.0},   {"  2.5\r", true, 2.5},
      {"1e3\r", true, 1000.0},   {"12.\r", true, 12.0},  {"\r\r7\r", true, 7.0},
      {"abc\r", false, 0.0},     {"1,5\r", true, 1.5},  {"0x10\r", false, 0.0},
      {"inf\r", false, 0.0},     {"1e999\r", false, 0.0}, {"4x\b\r", true, 4.0},
  };
  for (const Case& c : cases) {
    DiscardInputLine();
    Type(c.typed);
    double value = 0.0;
    EXPECT_EQ(ReadReal(value), c.ok) << c.typed;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
    }
    TheMachine().keys.clear();
  }
}

TEST_F(LineInputTest, ASecondNumberOnTheLineStaysForTheNextRead) {
  // There is only one Enter, so the 2 must come from the line kept by the first read.
  Type("3 2\r");
  double coefficient = 0.0;
  int exponent = 0;
  ASSERT_TRUE(ReadReal(coefficient));
  ASSERT_TRUE(ReadInteger(exponent));
  EXPECT_EQ(coefficient, 3.0);
  EXPECT_EQ(exponent, 2);
}

TEST_F(LineInputTest, IntegersRefuseFractionsAndTheOutOfRange) {
  // 40000 fits in the int read into, so its refusal shows a narrower range.
  for (const std::string typed : {"1.5\r", "40000\r", "-\r", "2a\r"}) {
    DiscardInputLine();
    Type(typed);
    int value = 0;
    EXPECT_FALSE(ReadInteger(value)) << typed;
  }
}

TEST_F(LineInputTest, TheLineIsEchoedAndEnterMovesToTheNextLine) {
  Type("12\b5\r");
  double value = 0.0;
  ASSERT_TRUE(ReadReal(value));
  EXPECT_EQ(value, 15.0);
  const TextScreen& s = TheMachine().text;
  EXPECT_EQ(s.At(1, 1).character, '1');
  EXPECT_EQ(s.At(2, 1).character, '5');
  EXPECT_EQ(s.cursorY, 2);
  EXPECT_EQ(s.cursorX, 1);
}

TEST_F(LineInputTest, ExtendedKeysAreNotPartOfTheLine) {
  // The length is given because the string would otherwise end at the zero byte.
  Type(std::string("4\0H2\r", 5));  // 0, 72: the up arrow
  int value = 0;
  ASSERT_TRUE(ReadInteger(value));
  EXPECT_EQ(value, 42);
}

}  // namespace
