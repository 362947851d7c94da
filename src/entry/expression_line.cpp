#include "entry/expression_line.h"

#include <cstdint>
#include <cstring>

#include "entry/input_field.h"
#include "expr/checker.h"
#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"

namespace {

// The field's row in the main window, which the status clock leaves current on every pass.
constexpr int kFieldRow = 5;

// The next key, once one is waiting; an extended key's scan code is read and dropped.
uint8_t ReadLineKey() {
  const uint8_t key = ReadKeyCode();
  if (key == kExtendedKey) {
    ReadKeyCode();
    return 0;
  }
  return key;
}

// Writes a character of the line at `column` of the field, with the underscore after it.
void WriteLineCharacter(uint8_t character, int column) {
  MoveCursor(column, kFieldRow);
  SetBackground(kCyan);
  SetTextColour(kBlack);
  WriteChar(character);
  SetTextColour(kBlink + kBlack);
  WriteChar('_');
}

// The first character of a line, or the empty string when Enter comes first. Nothing but Enter
// and the accepted characters has any effect here, Backspace included.
bool ReadFirstCharacter(std::string& line) {
  for (;;) {
    do {
      ShowClock();
    } while (!KeyWaiting());
    const uint8_t key = ReadLineKey();
    if (key == kKeyEnter) return false;
    if (IsExpressionCharacter(key)) {
      line.assign(1, static_cast<char>(key));
      WriteLineCharacter(key, 1);
      return true;
    }
  }
}

// Further characters until Enter (true) or until Backspace has emptied the line (false).
bool ReadFurtherCharacters(std::string& line) {
  for (;;) {
    ShowClock();
    if (!KeyWaiting()) continue;
    const uint8_t key = ReadLineKey();
    if (key == kKeyEnter) return true;
    const int pos = static_cast<int>(line.size());
    if (IsExpressionCharacter(key)) {
      if (pos < kExpressionLineLength) {
        WriteLineCharacter(key, pos + 1);
        line.push_back(static_cast<char>(key));
      }
    } else if (key == kKeyBackspace) {
      SetBackground(kCyan);
      line.pop_back();
      MoveCursor(pos, kFieldRow);
      SetTextColour(kBlink + kBlack);
      WriteText("_ ");  // the underscore steps back and the cell it left is blanked
      if (line.empty()) return false;
    }
  }
}

}  // namespace

bool IsExpressionCharacter(uint8_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) {
    return true;
  }
  return key != 0 && std::strchr("()*+-./^", key) != nullptr;
}

void EditExpressionLine(std::string& text) {
  std::string line;
  SetCursorShape(kCursorHidden);
  InputField(kExpressionLineLength, 3, 6);
  ClearToLineEnd();
  SetTextColour(kBlink + kBlack);
  WriteChar('_');
  for (;;) {
    SetTextColour(kBlack);
    if (!ReadFirstCharacter(line)) break;  // Enter at once: the empty line
    if (ReadFurtherCharacters(line)) break;
    // Backspace has emptied the line: it starts afresh.
  }
  text = line;
  if (!line.empty()) {
    MoveCursor(static_cast<int>(line.size()) + 1, kFieldRow);
    SetBackground(kCyan);
    WriteChar(' ');
  }
  SetBackground(kBlue);
  SetCursorShape(kCursorShown);
}

void EnterGeneralFunction(std::string& text, std::string_view name) {
  WriteText("Eingabe der Funktion: ");
  WriteText(name);
  WriteText(" = ");
  do {
    EditExpressionLine(text);
  } while (!text.empty() && !CheckExpression(text));
  WriteLineEnd();
}
