#include "entry/expression_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "entry/input_field.h"
#include "expr/checker.h"
#include "expr/typed_expression.h"
#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"

namespace {

// The field's row in the main window, which the status clock leaves current on every pass; the
// message about a refused text stands in the row below it.
constexpr int kFieldRow = 5;
constexpr int kMessageRow = 6;
constexpr int kBlinkingBlack = kBlink + kBlack;
constexpr int kMessageColour = kLightRed;  // on the blue of the window

// Del comes as this code; no other extended key means anything to the line.
constexpr uint8_t kDelete = 127;

// The next key, once one is waiting; of an extended key only Del means something. A decimal comma
// comes as the point it stands for.
uint8_t ReadLineKey() {
  const uint8_t key = ReadKeyCode();
  if (key == kExtendedKey) return ReadKeyCode() == kScanDelete ? kDelete : 0;
  if (key == kDelete) return 0;  // the character 127 is not Del
  return DecimalPoint(key);
}

// Writes a character of the line at `column` of the field, with the underscore after it.
void WriteLineCharacter(uint8_t character, int column) {
  MoveCursor(column, kFieldRow);
  SetBackground(kCyan);
  SetTextColour(kBlack);
  WriteChar(character);
  SetTextColour(kBlinkingBlack);
  WriteChar('_');
}

// The line in the field from `first` on: the character at the cursor blinks, or the underscore
// blinks behind the last one; cells up to `oldSize` + 1 that no longer hold a character are blanked.
void RedrawLine(const std::string& line, std::size_t cursor, std::size_t first, std::size_t oldSize) {
  SetBackground(kCyan);
  for (std::size_t i = first; i <= std::max(line.size(), oldSize); ++i) {
    MoveCursor(static_cast<int>(i) + 1, kFieldRow);
    SetTextColour(i == cursor ? kBlinkingBlack : kBlack);
    if (i < line.size()) WriteChar(static_cast<uint8_t>(line[i]));
    else WriteChar(i == cursor ? '_' : ' ');
  }
}

// The line being edited and the place where the next character goes.
struct EditedLine {
  std::string text;
  std::size_t cursor = 0;
  bool messageShown = false;
};

void ClearMessage(EditedLine& line) {
  if (!line.messageShown) return;
  MoveCursor(1, kMessageRow);
  SetBackground(kBlue);
  ClearToLineEnd();
  line.messageShown = false;
}

// The first character of a line, Enter (the empty line) or Esc. Nothing else has any effect here,
// Backspace included.
LineEnding ReadFirstCharacter(EditedLine& line) {
  for (;;) {
    do {
      ShowClock();
    } while (!KeyWaiting());
    const uint8_t key = ReadLineKey();
    ClearMessage(line);
    if (key == kKeyEnter) return LineEnding::Entered;
    if (key == kKeyEsc) return LineEnding::Left;
    if (IsExpressionCharacter(key)) {
      line.text.assign(1, static_cast<char>(key));
      line.cursor = 1;
      WriteLineCharacter(key, 1);
      return LineEnding::Open;
    }
  }
}

// Further characters until Enter, Esc, or until Backspace has emptied the line (Open). A character
// goes in at the cursor, Backspace removes the one before it; at the end of the line that is
// appending and removing the last one.
LineEnding ReadFurtherCharacters(EditedLine& line) {
  std::string& text = line.text;
  for (;;) {
    ShowClock();
    if (!KeyWaiting()) continue;
    const uint8_t key = ReadLineKey();
    ClearMessage(line);
    if (key == kKeyEnter) return LineEnding::Entered;
    if (key == kKeyEsc) return LineEnding::Left;
    const std::size_t size = text.size();
    if (IsExpressionCharacter(key)) {
      if (size >= kExpressionLineLength) continue;
      if (line.cursor == size) WriteLineCharacter(key, static_cast<int>(size) + 1);
      text.insert(line.cursor, 1, static_cast<char>(key));
      ++line.cursor;
      if (line.cursor < text.size()) RedrawLine(text, line.cursor, line.cursor - 1, size);
    } else if (key == kKeyBackspace && line.cursor > 0) {
      SetBackground(kCyan);
      text.erase(line.cursor - 1, 1);
      --line.cursor;
      if (line.cursor == text.size()) {
        MoveCursor(static_cast<int>(size), kFieldRow);
        SetTextColour(kBlinkingBlack);
        WriteText("_ ");  // the underscore steps back and the cell it left is blanked
      } else {
        RedrawLine(text, line.cursor, line.cursor, size);
      }
      if (text.empty()) return LineEnding::Open;
    } else if (key == kDelete && line.cursor < size) {
      // Del takes the character under the cursor, which a refused text can leave inside the line.
      text.erase(line.cursor, 1);
      RedrawLine(text, line.cursor, line.cursor, size);
      if (text.empty()) return LineEnding::Open;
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

LineEnding EditExpressionLine(std::string& text, std::size_t cursor, bool messageShown) {
  EditedLine line{text, std::min(cursor, text.size()), messageShown};
  SetCursorShape(kCursorHidden);
  InputField(kExpressionLineLength, 3, 6);
  ClearToLineEnd();
  if (line.text.empty()) {
    SetTextColour(kBlinkingBlack);
    WriteChar('_');
  } else {
    MainWindow();  // the positions of the line are the main window's
    RedrawLine(line.text, line.cursor, 0, 0);
  }
  LineEnding ending = LineEnding::Open;
  while (ending == LineEnding::Open) {
    SetTextColour(kBlack);
    if (line.text.empty()) {
      ending = ReadFirstCharacter(line);  // Enter at once: the empty line
      if (ending != LineEnding::Open) break;
    }
    ending = ReadFurtherCharacters(line);
    // Open again: Backspace has emptied the line, which starts afresh.
  }
  text = ending == LineEnding::Left ? std::string() : line.text;
  if (!text.empty()) {
    // The blinking cursor goes: the character under it, or the underscore behind the line.
    MoveCursor(static_cast<int>(line.cursor) + 1, kFieldRow);
    SetBackground(kCyan);
    if (line.cursor < text.size()) {
      SetTextColour(kBlack);
      WriteChar(static_cast<uint8_t>(text[line.cursor]));
    } else {
      WriteChar(' ');
    }
  }
  SetBackground(kBlue);
  SetCursorShape(kCursorShown);
  return ending == LineEnding::Left ? LineEnding::Left : LineEnding::Entered;
}

bool EnterGeneralFunction(std::string& text, std::string_view name) {
  WriteText("Eingabe der Funktion: ");
  WriteText(name);
  WriteText(" = ");
  std::string typed;
  std::size_t cursor = 0;
  bool refused = false;
  for (;;) {
    if (EditExpressionLine(typed, cursor, refused) == LineEnding::Left) return false;
    if (typed.empty()) {
      text.clear();
      break;
    }
    const TypedExpression prepared = PrepareTypedExpression(typed);
    const ExpressionFault fault = FindExpressionFault(prepared.text);
    if (fault.kind == ExpressionFaultKind::None) {
      text = prepared.text;
      break;
    }
    // The text stays on the line with the cursor where the checker stopped, and a line below it
    // says why.
    const std::size_t stop = prepared.typedIndex[fault.position];
    // Never before the first character, so that Backspace can always take something back.
    cursor = std::max<std::size_t>(stop, 1);
    refused = true;
    MoveCursor(1, kMessageRow);
    SetBackground(kBlue);
    SetTextColour(kMessageColour);
    WriteText(ExpressionFaultMessage(fault.kind, stop + 1));
  }
  WriteLineEnd();
  return true;
}
