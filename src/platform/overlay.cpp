/*
 * Draws onto a finished picture in place and only reads the machine: the text cursor as scan lines
 * of one cell, the mouse pointer as an arrow or a recoloured cell. The blink phase and the
 * pointer's hide count are not looked at here, so the caller must test them before it draws.
 */
#include "platform/overlay.h"

#include <algorithm>

#include "platform/colours.h"

namespace {

// The arrow of the graphics-mode pointer, its tip at the top left: '#' outline, '+' inside.
constexpr const char* kArrow[] = {
    "#",          "##",         "#+#",        "#++#",       "#+++#",      "#++++#",
    "#+++++#",    "#++++++#",   "#+++++++#",  "#++++++++#", "#+++++#####", "#++#++#",
    "#+# #++#",   "##  #++#",   "#    #++#",  "     #++#",  "      ##",
};

// Clips at the right and bottom edges only, so the tip must not be negative; DrawMousePointer
// clamps it first.
void DrawArrow(Picture& picture, int tipX, int tipY) {
  int row = 0;
  for (const char* line : kArrow) {
    const int y = tipY + row++;
    if (y >= picture.height) break;
    for (int column = 0; line[column]; ++column) {
      const int x = tipX + column;
      if (x >= picture.width || line[column] == ' ') continue;
      picture.pixels[y * picture.width + x] = line[column] == '#' ? kPalette[kBlack] : kPalette[kWhite];
    }
  }
}

}  // namespace

bool TextCursorShown(const TextScreen& text) {
  const int first = (text.cursorShape >> 8) & 0x1F, last = text.cursorShape & 0x1F;
  return !(text.cursorShape & kCursorHidden) && first <= last && first < kTextCellHeight;
}

void DrawTextCursor(Picture& picture, const TextScreen& text) {
  if (!TextCursorShown(text)) return;
  // Both terms count from 1, hence the - 1: window edge 10 and cursor 3 give column 12.
  const int column = text.windowLeft + text.cursorX - 1;
  const int row = text.windowTop + text.cursorY - 1;
  if (column < 1 || column > kTextColumns || row < 1 || row > kTextRows) return;
  const uint32_t ink = kPalette[text.At(column, row).foreground & 15];
  const int first = (text.cursorShape >> 8) & 0x1F;
  const int last = std::min(text.cursorShape & 0x1F, kTextCellHeight - 1);
  for (int line = first; line <= last; ++line) {
    const int y = (row - 1) * kTextCellHeight + line;
    std::fill_n(&picture.pixels[y * picture.width + (column - 1) * kTextCellWidth], kTextCellWidth, ink);
  }
}

void DrawMousePointer(Picture& picture, const Machine& machine) {
  const MouseDriver& mouse = machine.mouse;
  if (machine.mode == ScreenMode::Graphics) {
    DrawArrow(picture, std::clamp(mouse.x, 0, kGraphicsWidth - 1), std::clamp(mouse.y, 0, kGraphicsHeight - 1));
    return;
  }
  // The driver's text pointer keeps the character and turns the colours round (attribute XOR
  // 77h after clearing blink and intensity), as on the PC.
  const int column = std::clamp(mouse.x / 8 + 1, 1, kTextColumns);
  // A y of 479, valid in graphics mode, would give row 60; the clamp keeps the cell lookup in
  // range.
  const int row = std::clamp(mouse.y / 8 + 1, 1, kTextRows);
  const TextCell& cell = machine.text.At(column, row);
  // For 0 to 7, 7 - c equals c XOR 7: yellow 14 loses its intensity to give 6, which becomes 1,
  // blue.
  DrawTextCell(picture, column, row, cell.character, 7 - (cell.foreground & 7), 7 - (cell.background & 7));
}
