#include "programs/pocket_calculator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <deque>
#include <optional>

#include "dialogs/dialog_kit.h"
#include "expr/calculation.h"
#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"

namespace {

// The exchange file: records of 39 bytes, a length byte and a text of at most 38 characters.
constexpr const char* kExchangeFile = "rechner.hlp";
constexpr int kRecordSize = 39;
constexpr int kRecordTextLength = 38;

// The box: a double frame in screen columns 14..67, rows 5..20, with a black shadow; the tape of
// earlier lines in rows 8..15, the input line in row 17, the key help in row 19.
constexpr int kFrameLeft = 14, kFrameTop = 5, kFrameRight = 67, kFrameBottom = 20;
constexpr int kTextLeft = 17, kTextRight = 64;
constexpr int kTapeTop = 8, kTapeLines = 8;
constexpr int kInputRow = 17;
constexpr int kInputLength = kTextRight - kTextLeft;  // the cursor keeps the field's last cell

struct TapeLine {
  std::string text;
  int colour = kCyan;
  bool rightAligned = false;
};

struct Calculator {
  std::deque<TapeLine> tape;
  std::string input;
  std::optional<double> result;  // of the last calculation, none after a failed one
};

// Code page 437: "\x84" ä, "\x81" ü, "\xE1" ß.
const char* FaultText(EvalStatus status) {
  switch (status) {
    case kEvalNegativeRoot: return "Fehler: Wurzel aus negativer Zahl";
    case kEvalLogarithmDomain: return "Fehler: Logarithmus nur f\x81r Zahlen \x81" "ber 0";
    case kEvalFactorialRange: return "Fehler: Fakult\x84t nur von 0 bis 33";
    case kEvalDivisionByZero: return "Fehler: Division durch 0";
    case kEvalPowerUndefined: return "Fehler: Potenz nicht definiert";
    case kEvalTooLarge: return "Fehler: Zahl zu gro\xE1";
    case kEvalArcsinDomain: return "Fehler: ARCSIN nur von -1 bis 1";
    case kEvalArccosDomain: return "Fehler: ARCCOS nur von -1 bis 1";
    default: return "Fehler: ung\x81ltige Eingabe";
  }
}

bool IsCalculationCharacter(uint8_t key) {
  if (key >= '0' && key <= '9') return true;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return true;
  for (char c : std::string_view("+-*/^()., ")) {
    if (key == static_cast<uint8_t>(c)) return true;
  }
  return false;
}

void DrawBox() {
  SetTextColour(kCyan);  // the shadow's blanks
  DrawShadowedBox({.left = kFrameLeft, .top = kFrameTop, .right = kFrameRight, .bottom = kFrameBottom,
                   .textColour = kLightCyan, .background = kBlue});

  const std::string title = "Taschenrechner";
  const int titleColumn = (kFrameRight - kFrameLeft - 1 - static_cast<int>(title.size())) / 2 + 1;
  SetTextColour(kWhite);
  MoveCursor(titleColumn, 1);
  WriteText(title);
  SetTextColour(kCyan);
  MoveCursor(titleColumn, 2);
  for (size_t i = 0; i < title.size(); ++i) WriteChar(kSingleHorizontal);
  MoveCursor(kTextLeft - kFrameLeft, kFrameBottom - kFrameTop - 1);
  WriteText("Enter: rechnen   Backspace: l\x94schen   Esc: Ende");
}

void DrawTape(const Calculator& calculator) {
  SetWindow(kTextLeft, kTapeTop, kTextRight + 1, kTapeTop + kTapeLines - 1);
  SetBackground(kBlue);
  const int first = kTapeLines - static_cast<int>(calculator.tape.size());
  for (int row = 1; row <= kTapeLines; ++row) {
    MoveCursor(1, row);
    ClearToLineEnd();
    if (row <= first) continue;
    const TapeLine& line = calculator.tape[row - first - 1];
    SetTextColour(line.colour);
    if (line.rightAligned) {
      WriteText(line.text, kTextRight - kTextLeft + 1);
    } else {
      WriteText(line.text);
    }
  }
}

// The input line, black on cyan, with the cursor after the text.
void DrawInput(const Calculator& calculator) {
  SetWindow(kTextLeft - 1, kInputRow, kTextRight + 1, kInputRow);
  SetBackground(kCyan);
  SetTextColour(kBlack);
  MoveCursor(2, 1);
  WriteText(calculator.input);
  ClearToLineEnd();
  MoveCursor(static_cast<int>(calculator.input.size()) + 2, 1);
}

void AddToTape(Calculator& calculator, TapeLine line) {
  calculator.tape.push_back(std::move(line));
  while (calculator.tape.size() > kTapeLines) calculator.tape.pop_front();
}

void Calculate(Calculator& calculator) {
  std::string text = calculator.input;
  if (text.find_first_not_of(' ') == std::string::npos) return;
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  const EvalResult outcome = EvaluateCalculation(text);
  AddToTape(calculator, {calculator.input, kCyan, false});
  if (outcome.status == kEvalSuccess) {
    const double value = outcome.value == 0.0 ? 0.0 : outcome.value;  // no "-0"
    calculator.result = value;
    AddToTape(calculator, {"= " + CalculatorDisplayText(value), kWhite, true});
  } else {
    calculator.result.reset();
    AddToTape(calculator, {FaultText(outcome.status), kYellow, true});
  }
  calculator.input.clear();
  DrawTape(calculator);
}

// Writes the result into the exchange file when there is one in the current folder, or empties
// it when there is no result. It is never made, and a link, pipe or device named like it is not
// written through, so that no other file is ever changed.
void HandOverResult(const Calculator& calculator) {
  const int file = open(kExchangeFile, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return;
  struct stat info {};
  if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(file, 0) == 0 && calculator.result) {
    const std::string text = CalculatorExchangeText(*calculator.result);
    char record[kRecordSize] = {};
    record[0] = static_cast<char>(text.size());
    text.copy(record + 1, kRecordTextLength);
    [[maybe_unused]] const ssize_t written = write(file, record, sizeof record);
  }
  close(file);
}

}  // namespace

std::string CalculatorDisplayText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10G", value);
  // "1E+05" reads as "1E+5".
  std::string shown = text;
  const size_t exponent = shown.find('E');
  if (exponent != std::string::npos) {
    size_t digits = exponent + 2;
    while (digits + 1 < shown.size() && shown[digits] == '0') shown.erase(digits, 1);
  }
  return shown;
}

std::string CalculatorExchangeText(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

void RunPocketCalculator() {
  const TextScreen saved = SaveTextScreen();
  HideMousePointer();
  DrawBox();
  Calculator calculator;
  DrawTape(calculator);
  SetCursorShape(kCursorShown);
  for (;;) {
    DrawInput(calculator);
    const uint8_t key = ReadKeyCode();
    if (key == kKeyEsc) break;
    if (key == kExtendedKey) {
      ReadKeyCode();  // an extended key: its scan code means nothing here
    } else if (key == kKeyEnter) {
      Calculate(calculator);
    } else if (key == kKeyBackspace) {
      if (!calculator.input.empty()) calculator.input.pop_back();
    } else if (IsCalculationCharacter(key) && calculator.input.size() < kInputLength) {
      calculator.input.push_back(static_cast<char>(key));
    }
  }
  HandOverResult(calculator);
  RestoreTextScreen(saved);
  ShowMousePointer();
}
