// The 80 x 25 colour text screen: windows, cursor, colours and writing.
//
// Cells are 1-based. Output, clearing and cursor positions are relative to the current window.
// Writing into the window's last cell scrolls the window up by one line, so callers make a window
// one column wider and one row taller than the frame they draw in it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colours.h"

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;

// The cursor's scan lines (SetCursorShape): kCursorHidden (2000h) hides it, kCursorShown (0C0Dh)
// shows lines 12..13.
constexpr uint16_t kCursorHidden = 0x2000;
constexpr uint16_t kCursorShown = 0x0C0D;

// One cell of the text screen: a code-page-437 byte and its colours.
struct TextCell {
  uint8_t character = ' ';
  uint8_t foreground = kLightGrey;  // 0..15
  uint8_t background = kBlack;     // 0..15
  bool blink = false;
};

struct TextScreen {
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  // The current window, 1-based screen cells, both corners included.
  int windowLeft = 1, windowTop = 1, windowRight = kTextColumns, windowBottom = kTextRows;
  // The cursor, 1-based and relative to the window.
  int cursorX = 1, cursorY = 1;
  uint16_t cursorShape = kCursorShown;
  // The colours the next character is written in.
  uint8_t textColour = kLightGrey;  // 0..15
  bool textBlink = false;
  uint8_t background = kBlack;      // 0..15

  TextCell& At(int column, int row) { return cells[(row - 1) * kTextColumns + (column - 1)]; }
  const TextCell& At(int column, int row) const {
    return cells[(row - 1) * kTextColumns + (column - 1)];
  }
};

// The window from (x1, y1) to (x2, y2), screen cells, both corners included; the cursor goes to
// its top left. A rectangle outside the screen or with x1 > x2 or y1 > y2 is ignored.
void SetWindow(int x1, int y1, int x2, int y2);
// Blanks the window in the current background colour; the cursor goes to its top left.
void ClearWindow();
// Blanks from the cursor to the end of its line of the window.
void ClearToLineEnd();
// Moves the cursor within the window; a position outside the window is ignored.
void MoveCursor(int x, int y);
int CursorColumn();
int CursorRow();

// Text colour 0..15; 128 added makes the characters blink.
void SetTextColour(int colour);
// Background colour 0..15.
void SetBackground(int colour);
// Sets or clears the intensity bit (8) of the text colour.
void BrightText();
void DimText();

// Writes at the cursor and moves it on. Character 7 beeps instead of showing; 13 returns to the
// window's first column, 10 moves a line down (scrolling at the bottom), 8 moves one column left.
// Texts are code page 437 bytes.
void WriteChar(uint8_t character);
void WriteText(std::string_view text);
// Right-aligned in a field of `width` columns, blank-padded (no padding when the text is longer).
void WriteText(std::string_view text, int width);
void WriteInteger(long value, int width = 0);
// Fixed-point with `decimals` digits, right-aligned in `width` columns.
void WriteReal(double value, int width, int decimals);
// A line end: carriage return and line feed.
void WriteLineEnd();

// Sets the cursor's scan lines, kCursorHidden or kCursorShown.
void SetCursorShape(uint16_t lines);

// The whole text screen as a program that takes the screen over finds it: the cells with their
// colours, the window, the cursor and its shape, the current colours. RestoreTextScreen puts it
// back exactly as it was saved.
TextScreen SaveTextScreen();
void RestoreTextScreen(const TextScreen& saved);
