#include "entry/unit_length_entry.h"

#include <string>

#include "entry/input_field.h"
#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"

namespace {

constexpr int kMaxDigits = 4;

// Positions below are in the main window, which the clock leaves current: its column k of row 20
// is screen column k + 2 of row 22.
constexpr int kFieldRow = 20;
constexpr int kFirstDigitColumn = 23;

uint8_t ReadKeyShowingClock() {
  do {
    ShowClock();
  } while (!KeyWaiting());
  return ReadKeyCode();
}

void DrawPromptAndField() {
  HideMousePointer();
  MoveCursor(1, kFieldRow);
  WriteText("neue L\x84ngeneinheit : ");
  WriteLineEnd();
  InputField(6, 24, 21);
  MoveCursor(1, 1);
  ClearToLineEnd();
  SetTextColour(kBlink + kBlack);
  MoveCursor(2, 1);
  WriteText("_");
  ShowMousePointer();
}

// Writes `digit` in the field's cell `position` (1-based) with the blinking underscore behind it.
void WriteDigit(uint8_t digit, int position) {
  HideMousePointer();
  MoveCursor(position + kFirstDigitColumn - 1, kFieldRow);
  SetBackground(kCyan);
  SetTextColour(kBlack);
  WriteChar(digit);
  SetTextColour(kBlink + kBlack);
  WriteText("_");
  ShowMousePointer();
}

// The underscore steps back over the last digit and the cell it left is blanked.
void EraseLastDigit(int position) {
  HideMousePointer();
  SetBackground(kCyan);
  MoveCursor(position + kFirstDigitColumn - 1, kFieldRow);
  SetTextColour(kBlink + kBlack);
  WriteText("_ ");
  ShowMousePointer();
}

// Reads the digits of one number; the empty text when Enter comes before any digit. A field that
// Backspace empties again starts over with a first digit.
std::string ReadDigits() {
  for (;;) {
    SetTextColour(kBlack);
    uint8_t key = 0;
    do {
      key = ReadKeyShowingClock();
    } while (key != kKeyEnter && !(key >= '1' && key <= '9'));
    if (key == kKeyEnter) return {};

    std::string digits(1, static_cast<char>(key));
    WriteDigit(key, 1);
    while (!digits.empty()) {
      key = ReadKeyShowingClock();
      if (key == kKeyEnter) return digits;
      if (key >= '0' && key <= '9' && digits.size() < kMaxDigits) {
        digits += static_cast<char>(key);
        WriteDigit(key, static_cast<int>(digits.size()));
      } else if (key == kKeyBackspace) {
        EraseLastDigit(static_cast<int>(digits.size()));
        digits.pop_back();
      }
    }
  }
}

}  // namespace

void EnterUnitLength(int16_t& unitLength) {
  do {
    DrawPromptAndField();
    const std::string digits = ReadDigits();
    if (!digits.empty()) unitLength = static_cast<int16_t>(std::stoi(digits));
  } while (unitLength < 1 || unitLength > 3000);
}
