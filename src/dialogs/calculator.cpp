#include "dialogs/calculator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/command.h"

namespace {

constexpr const char* kExchangeFile = "rechner.hlp";
constexpr const char* kCalculatorCommand = "rechner.exe";

// The text of the first record, or the empty text when the file cannot be read or is shorter than
// one record.
std::string FirstRecordText() {
  std::ifstream file(kExchangeFile, std::ios::binary);
  char record[kCalculatorRecordSize];
  if (!file.read(record, kCalculatorRecordSize)) return "";
  const int length = std::min<int>(static_cast<unsigned char>(record[0]), kCalculatorTextLength);
  return std::string(record + 1, length);
}

}  // namespace

std::string RunCalculator() {
  std::ofstream(kExchangeFile, std::ios::binary | std::ios::trunc).close();
  RunCommand(kCalculatorCommand);  // whether it started or how it ended shows in the file alone
  std::string result = FirstRecordText();
  std::remove(kExchangeFile);
  return result;
}
