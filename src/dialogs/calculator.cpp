#include "dialogs/calculator.h"

#include <algorithm>

#include "platform/command.h"
#include "platform/exchange_file.h"
#include "platform/speaker.h"

namespace {

constexpr const char* kExchangeFile = "rechner.hlp";
constexpr const char* kCalculatorCommand = "rechner.exe";

// The text of a first record: its length byte, cut to 38, and that many characters after it.
std::string RecordText(const std::string& record) {
  if (record.size() < kCalculatorRecordSize) return "";
  const int length = std::min<int>(static_cast<unsigned char>(record[0]), kCalculatorTextLength);
  return record.substr(1, length);
}

}  // namespace

std::string RunCalculator() {
  ExchangeFile file{kExchangeFile};
  // Something else under the name (a link, a pipe, a folder, a device, a file of another user) is
  // never written through, read or removed, and no calculator is started to write into it.
  if (!CreateExchangeFile(file)) {
    Beep();
    return "";
  }
  RunCommand(kCalculatorCommand);  // whether it started or how it ended shows in the file alone
  const std::string result = RecordText(ReadExchangeFile(file, kCalculatorRecordSize));
  RemoveExchangeFile(file);
  return result;
}
