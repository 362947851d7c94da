/*
 * Writes text into the machine's grid of coloured cells, inside a window whose top left corner is
 * cursor position 1, 1. Strings and numbers end up in WriteChar byte by byte, which obeys four
 * control codes and gives the rest to PutVisible; that wraps at the right edge and scrolls at the
 * bottom. PutVisible and BlankRow compare a cell before storing it, so drawing the same content
 * again announces no change.
 */
#include "platform/text_screen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/speaker.h"

namespace {

TextScreen& Screen() { return TheMachine().text; }

int WindowWidth() { return Screen().windowRight - Screen().windowLeft + 1; }
int WindowHeight() { return Screen().windowBottom - Screen().windowTop + 1; }

void NoteChange() {
  NoteScreenChange();
  TheBackend().NoteDrawing();
}

bool SameCell(const TextCell& a, const TextCell& b) {
  return a.character == b.character && a.foreground == b.foreground &&
         a.background == b.background && a.blink == b.blink;
}

// Blanks part of a screen row; tells whether any cell changed.
bool BlankRow(int row, int fromColumn, int toColumn) {
  TextScreen& s = Screen();
  const TextCell blank{' ', s.textColour, s.background, s.textBlink};
  bool changed = false;
  for (int column = fromColumn; column <= toColumn; ++column) {
    TextCell& cell = s.At(column, row);
    if (!SameCell(cell, blank)) {
      cell = blank;
      changed = true;
    }
  }
  return changed;
}

// Moves the window's lines up by one and blanks the last line.
void ScrollWindowUp() {
  TextScreen& s = Screen();
  // From the top down, so that each line is copied before it is overwritten; the other way the
  // bottom line would fill the window.
  for (int row = s.windowTop; row < s.windowBottom; ++row) {
    for (int column = s.windowLeft; column <= s.windowRight; ++column) {
      s.At(column, row) = s.At(column, row + 1);
    }
  }
  BlankRow(s.windowBottom, s.windowLeft, s.windowRight);
  NoteChange();
}

void LineFeed() {
  TextScreen& s = Screen();
  if (s.cursorY < WindowHeight()) {
    ++s.cursorY;
  } else {
    ScrollWindowUp();
  }
}

void PutVisible(uint8_t character) {
  TextScreen& s = Screen();
  TextCell& cell = s.At(s.windowLeft + s.cursorX - 1, s.windowTop + s.cursorY - 1);
  const TextCell written{character, s.textColour, s.background, s.textBlink};
  if (!SameCell(cell, written)) {
    cell = written;
    NoteChange();
  }
  // The wrap comes right after the last column is written, so filling the bottom right cell
  // scrolls the window at once.
  if (++s.cursorX > WindowWidth()) {
    s.cursorX = 1;
    LineFeed();
  }
}

}  // namespace

void SetWindow(int x1, int y1, int x2, int y2) {
  // A bad rectangle changes nothing, so the window stays at least one cell wide and high.
  if (x1 < 1 || y1 < 1 || x2 > kTextColumns || y2 > kTextRows || x1 > x2 || y1 > y2) return;
  TextScreen& s = Screen();
  s.windowLeft = x1;
  s.windowTop = y1;
  s.windowRight = x2;
  s.windowBottom = y2;
  s.cursorX = 1;
  s.cursorY = 1;
}

void ClearWindow() {
  TextScreen& s = Screen();
  bool changed = false;
  for (int row = s.windowTop; row <= s.windowBottom; ++row) {
    // BlankRow stands before the || because a true `changed` in front would skip blanking the
    // remaining rows.
    changed = BlankRow(row, s.windowLeft, s.windowRight) || changed;
  }
  s.cursorX = 1;
  s.cursorY = 1;
  if (changed) NoteChange();
}

void ClearToLineEnd() {
  TextScreen& s = Screen();
  if (BlankRow(s.windowTop + s.cursorY - 1, s.windowLeft + s.cursorX - 1, s.windowRight)) {
    NoteChange();
  }
}

void MoveCursor(int x, int y) {
  // Out of range the cursor stays where it was, so PutVisible can index its cell unchecked.
  if (x < 1 || y < 1 || x > WindowWidth() || y > WindowHeight()) return;
  Screen().cursorX = x;
  Screen().cursorY = y;
}

int CursorColumn() { return Screen().cursorX; }
int CursorRow() { return Screen().cursorY; }

void SetTextColour(int colour) {
  // The low four bits are the colour and bit 7 the blinking: 142 is 128 + 14, colour 14 blinking.
  Screen().textColour = static_cast<uint8_t>(colour & 15);
  Screen().textBlink = (colour & 128) != 0;
}

void SetBackground(int colour) { Screen().background = static_cast<uint8_t>(colour & 15); }

void BrightText() { Screen().textColour |= 8; }
void DimText() { Screen().textColour &= 7; }

void WriteChar(uint8_t character) {
  TextScreen& s = Screen();
  switch (character) {
    case 7:
      Beep();
      break;
    case 8:
      if (s.cursorX > 1) --s.cursorX;
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      s.cursorX = 1;
      break;
    default:
      PutVisible(character);
  }
}

void WriteText(std::string_view text) {
  for (char c : text) WriteChar(static_cast<uint8_t>(c));
}

void WriteText(std::string_view text, int width) {
  // Aligns to the right: "42" in width 5 gets three spaces, while a text longer than the width is
  // written whole.
  for (int pad = width - static_cast<int>(text.size()); pad > 0; --pad) WriteChar(' ');
  WriteText(text);
}

void WriteInteger(long value, int width) { WriteText(std::to_string(value), width); }

void WriteReal(double value, int width, int decimals) {
  // Room for the largest double: sign, 309 digits, point, 30 decimals and the closing zero make
  // 342.
  char buffer[400];
  const int shown = decimals < 0 ? 0 : (decimals > 30 ? 30 : decimals);
  std::snprintf(buffer, sizeof buffer, "%.*f", shown, value);
  WriteText(buffer, width);
}

void WriteLineEnd() {
  // A line feed keeps the column, so the return to column 1 needs its own code.
  WriteChar(13);
  WriteChar(10);
}

void SetCursorShape(uint16_t lines) {
  if (Screen().cursorShape != lines) {
    Screen().cursorShape = lines;
    NoteScreenChange();
  }
}

TextScreen SaveTextScreen() { return Screen(); }

void RestoreTextScreen(const TextScreen& saved) {
  // Brings back window, cursor and colours along with the cells.
  Screen() = saved;
  NoteChange();
}
