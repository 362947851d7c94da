// The number entry with its calculator hook, and the exchange with the calculator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "dialogs/calculator.h"
#include "dialogs/number_input.h"
#include "calculator_stand_in.h"
#include "test_backend.h"
#include "platform/machine.h"

namespace fs = std::filesystem;

namespace {

TEST(NumberText, ValueOfWholeDecimalNumbersOnly) {
  struct Case {
    const char* text;
    double value;
  };
  // The whole text must be a number: leading blanks pass, but a trailing blank, a comma or an
  // exponent without digits makes it 0. So does a value too large for a double, such as 1E999.
  const Case cases[] = {
      {"12", 12},    {"12.", 12},        {"-1.5", -1.5},   {".5", 0.5},   {"  3.25", 3.25},
      {"+2", 2},     {"1.5E-3", 0.0015}, {"2e2", 200},     {"", 0},       {"-", 0},
      {".", 0},      {"-.", 0},          {"3.25 ", 0},     {"1,5", 0},    {"2E", 0},
      {"0x10", 0},   {"inf", 0},         {"nan", 0},       {"1E999", 0},  {"--1", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumberTextValue(c.text), c.value) << c.text;
}

// Runs in a folder of its own with the test command interpreter, whose calculator writes
// $CALCULATOR_RESULT into the exchange file.
class NumberEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    InstallBackend(&backend_);
    const char* testData = std::getenv("KURVINO_TEST_DATA");
    if (testData == nullptr) GTEST_SKIP() << "KURVINO_TEST_DATA names the tests folder";
    calculator_.emplace("number-entry", testData, nullptr);
  }
  // Runs after a skipped SetUp too, when calculator_ is still empty and the reset does nothing.
  void TearDown() override {
    InstallBackend(nullptr);
    calculator_.reset();
  }
  static double Entered(const std::string& keys) {
    TheMachine().keys.clear();
    for (char c : keys) TheMachine().keys.push_back(static_cast<uint8_t>(c));
    // No case expects -99, so a ReadNumber that leaves the value untouched is noticed.
    double value = -99.0;
    ReadNumber(value);
    return value;
  }
  static std::string ScreenLine(int row, int length) {
    std::string line;
    for (int column = 1; column <= length; ++column) {
      line.push_back(static_cast<char>(TheMachine().text.At(column, row).character));
    }
    return line;
  }

  TypedKeysOnly backend_;
  std::optional<CalculatorStandIn> calculator_;
};

TEST_F(NumberEntryTest, KeysBuildTheNumber) {
  struct Case {
    std::string keys;
    double value;
  };
  // Keys that do not fit are passed over: in "1-2" the later minus is dropped, giving 12, and in
  // "1.2.5" the second point, giving 1.25. The explicit length 4 keeps the leading zero byte in
  // its string. Of the forty ones only 38 are taken, hence 1.11e37 and not 1.11e39.
  const Case cases[] = {
      {"12.\r", 12},      {"1.5\r", 1.5},   {"-\r", 0},        {"\r", 0},
      {"1-2\r", 12},      {"1.2.5\r", 1.25}, {"-3a,x \r", -3},  {"12\b4\r", 14},
      {"-\b\b5\r", 5},    {"--7\r", -7},     {std::string("\0G9\r", 4), 9}, {std::string(40, '1') + "\r", 1.1111111111111111e37},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Entered(c.keys), c.value) << c.keys;
}

TEST_F(NumberEntryTest, BackspaceRemovesTheLastCharacterFromTheScreen) {
  Entered("12\b3\r");
  // The 3 has to land in column 2, where the 2 stood.
  EXPECT_EQ(ScreenLine(1, 4), "13  ");
}

TEST_F(NumberEntryTest, CalculatorResultReplacesTheTypedNumber) {
  setenv("CALCULATOR_RESULT", "3.25", 1);
  // There is no Enter in these keys: "t" starts the calculator and also ends the entry.
  EXPECT_DOUBLE_EQ(Entered("12t"), 3.25);
  EXPECT_FALSE(fs::exists("rechner.hlp"));
  EXPECT_EQ(ScreenLine(1, 4), "12  ") << "nothing of the result is written";
}

TEST_F(NumberEntryTest, NoRecordGivesZero) {
  // The typed 12 is not kept as a fallback when the calculator leaves no result.
  EXPECT_DOUBLE_EQ(Entered("12t"), 0.0);
  EXPECT_FALSE(fs::exists("rechner.hlp"));
}

TEST_F(NumberEntryTest, ExchangeFileIsEmptiedBeforeTheCalculatorRuns) {
  // A complete 39-byte record: length byte 1, the text "9" and 37 zero bytes. If the old file were
  // read, the result would be "9" instead of the empty text.
  std::ofstream("rechner.hlp", std::ios::binary) << std::string("\x01" "9", 2) << std::string(37, '\0');
  EXPECT_EQ(RunCalculator(), "");
  EXPECT_FALSE(fs::exists("rechner.hlp"));
}

TEST_F(NumberEntryTest, NoInterpreterGivesTheEmptyText) {
  unsetenv("COMSPEC");
  EXPECT_EQ(RunCalculator(), "");
  EXPECT_FALSE(fs::exists("rechner.hlp"));
}

// A length byte beyond the record never reads past it.
TEST_F(NumberEntryTest, RecordTextIsCutTo38Characters) {
  setenv("CALCULATOR_RESULT", std::string(40, '7').c_str(), 1);
  // The length byte claims 255 characters, while a record has room for 38 after it.
  setenv("CALCULATOR_LENGTH_BYTE", "255", 1);
  EXPECT_EQ(RunCalculator(), std::string(38, '7'));
  unsetenv("CALCULATOR_LENGTH_BYTE");
  // Exactly 38 characters fill the record and come back uncut.
  setenv("CALCULATOR_RESULT", std::string(38, '7').c_str(), 1);
  EXPECT_EQ(RunCalculator(), std::string(38, '7'));
}

// A file shorter than one record holds no result, whatever its length byte says.
TEST_F(NumberEntryTest, ShortExchangeFileGivesZero) {
  setenv("CALCULATOR_RESULT", "3.25", 1);
  // One byte less than the 39 of a whole record.
  setenv("CALCULATOR_FILE_BYTES", "38", 1);
  EXPECT_DOUBLE_EQ(Entered("t"), 0.0);
  unsetenv("CALCULATOR_FILE_BYTES");
  EXPECT_FALSE(fs::exists("rechner.hlp"));
  EXPECT_DOUBLE_EQ(Entered("t"), 3.25) << "a whole record is read";
}

}  // namespace
