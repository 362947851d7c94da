#include "graph/graph_dialogs.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/graph_clock.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "state/program_state.h"

namespace {

constexpr uint8_t kBlank = ' ';

// Every character takes one slot of 8 pixels, whatever its glyph width, so that the caret and the
// scrolling can count in slots.
constexpr int kSlotWidth = 8;
constexpr int kFieldHeight = 20;
// The text may grow to 119 characters; the index of the next one stays below this.
constexpr int kPositionLimit = 120;
// One half of the caret's blink: 150 pauses of 2 ms with the clock kept running.
constexpr int kBlinkPauses = 150;
constexpr int kBlinkPauseMs = 2;

bool IsDigit(uint8_t ch) { return ch >= '0' && ch <= '9'; }

bool IsAccepted(uint8_t ch, const std::string& text, int pos, bool expressionMode) {
  if (expressionMode) {
    if (IsDigit(ch) || (ch >= 'a' && ch <= 'z')) return true;
    switch (ch) {
      case '(': case ')': case '*': case '+': case '-': case '.': case '/': case '^':
        return true;
      default:
        return false;
    }
  }
  if (ch == '-') return pos == 1;
  if (ch == '.') return text.find('.') == std::string::npos;
  return IsDigit(ch);
}

// Pauses until a key is waiting, at most one half of the blink, with the clock running.
void BlinkPause() {
  for (int i = 0; i < kBlinkPauses && !KeyWaiting(); ++i) {
    ShowGraphClock();
    Wait(kBlinkPauseMs);
  }
}

// One blink of the caret, which stands one pixel before the column of the next character: drawn
// in the current colour, then rubbed out. Rubbing out puts back what the caret covered rather
// than painting the column white, because a wide glyph of the character before it may reach into
// that column and would lose its right edge.
void BlinkCaret(int caretX, int caretY) {
  const int column = caretX - 1, top = caretY - 5, bottom = caretY + 8;
  SavedImage covered(ImageSize(column, top, column, bottom));
  GetImage(column, top, column, bottom, covered.data());
  Line(column, top, column, bottom);
  BlinkPause();
  PutImage(column, top, covered.data(), kCopyPut);
  BlinkPause();
  SetColor(kBlack);
}

// Wipes the inside of the field and draws the characters first..last (1-based, both included) of
// the text in black at the slots from the left edge on.
void RedrawSlots(int x, int y, int width, const std::string& text, int first, int last) {
  SetFillStyle(kSolidFill, kWhite);
  Bar(x + 2, y + 2, x + width - 2, y + 18);
  SetColor(kBlack);
  for (int i = first; i <= last; ++i) {
    OutTextXY(x + 5 + kSlotWidth * (i - first), y + 9, text.substr(i - 1, 1));
  }
}

}  // namespace

void DrawMessageBox(const std::string& line1, const std::string& line2, const std::string& line3) {
  constexpr int x0 = 220, y0 = 200;
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kCentreText, kCentreText);
  SetColor(kWhite);
  Rectangle(x0 - 2, y0 - 2, x0 + 202, y0 + 102);
  SetColor(kBlack);
  Rectangle(x0 - 1, y0 - 1, x0 + 201, y0 + 101);
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(x0, y0, x0 + 200, y0 + 100);
  SetFillStyle(kSolidFill, kBlue);
  Bar(x0, y0, x0 + 200, y0 + 17);  // the blue title bar
  Line(x0, y0 + 18, x0 + 200, y0 + 18);
  SetColor(kWhite);
  OutTextXY(x0 + 100, y0 + 6, "Kurvino");
  SetTextJustify(kLeftText, kCentreText);
  OutTextXY(x0 + 5, y0 + 30, line1);
  OutTextXY(x0 + 5, y0 + 50, line2);
  OutTextXY(x0 + 5, y0 + 78, line3);
  SetFillStyle(kSolidFill, kWhite);  // for the input field the callers draw next
}

void DrawInputField(int x, int y, int width, int height) {
  const int x2 = x + width, y2 = y + height;
  SetFillStyle(kSolidFill, kWhite);
  Bar(x, y, x2, y2);
  // Light lower and right edges, dark upper and left ones: the field lies below the box.
  SetColor(kLightGrey);
  Line(x, y2, x2, y2);
  Line(x, y2 + 1, x2 + 1, y2 + 1);
  Line(x2, y, x2, y2);
  Line(x2 + 1, y, x2 + 1, y2);
  SetColor(kBlack);
  Line(x, y, x2, y);
  Line(x, y + 1, x2 - 1, y + 1);
  Line(x, y, x, y2 + 1);
  Line(x + 1, y, x + 1, y2);
}

std::string ReadGraphText(int x, int y, int width, bool expressionMode, const std::string& kept,
                          bool statusShown) {
  DrawInputField(x, y, width, kFieldHeight);
  SetTextJustify(kLeftText, kCentreText);
  std::string text = kept.substr(0, kPositionLimit - 1);
  int pos = static_cast<int>(text.size()) + 1;  // the index of the next character
  const int visible = width / kSlotWidth - 1;
  // A kept text shows its last characters, as it did when it was typed.
  const int firstShown = std::max(1, pos - visible);
  if (!text.empty()) RedrawSlots(x, y, width, text, firstShown, pos - 1);
  int caretX = x + 5 + kSlotWidth * (pos - firstShown);
  const int caretY = y + 9;
  // A key left over from before the dialog is dropped; after a kept text (the key that opened
  // the field, or a refused text) a waiting key is the next one typed.
  if (kept.empty() && KeyWaiting()) ReadKeyCode();

  uint8_t ch = 0;
  do {
    // The caret blinks, and the clock runs, for as long as no key comes.
    do {
      BlinkCaret(caretX, caretY);
    } while (!KeyWaiting());
    ch = DecimalPoint(ReadKeyCode());
    if (statusShown) {
      ClearStatusMessage();
      statusShown = false;
    }
    SetFillStyle(kSolidFill, kWhite);
    SetTextStyle(kSmallFont, kHorizontalText, 5);
    if (IsAccepted(ch, text, pos, expressionMode) && pos < kPositionLimit) {
      if (pos > visible) {
        // The field is full: everything moves one slot to the left, the first shown one drops.
        RedrawSlots(x, y, width, text, pos - visible + 1, pos - 1);
        caretX -= kSlotWidth;
      }
      OutTextXY(caretX, caretY, std::string(1, static_cast<char>(ch)));
      ++pos;
      text.push_back(static_cast<char>(ch));
      caretX += kSlotWidth;
    } else if (ch == kKeyBackspace && pos > 1) {
      SetColor(kWhite);
      OutTextXY(caretX - kSlotWidth, caretY, text.substr(text.size() - 1));
      --pos;
      if (pos > visible) {
        // A hidden character comes back at the left edge.
        RedrawSlots(x, y, width, text, pos - visible, pos - 1);
        caretX += kSlotWidth;
      }
      text.pop_back();
      caretX -= kSlotWidth;
      SetColor(kBlack);
    }
  } while (ch != kKeyEnter && !(expressionMode && ch == kBlank));

  if (expressionMode && ch == kBlank) state.askDrawingRange = true;
  SetFillStyle(kSolidFill, kWhite);
  Bar(x + 2, y + 2, x + width - 1, y + 19);
  return text;
}
