/*
 * Builds a fresh picture from the machine's screen, which it only reads. RenderScreen chooses by
 * mode: text goes cell by cell through DrawTextCell, which the mouse pointer also uses to recolour
 * one cell, and graphics goes pixel by pixel. Both turn colour numbers into RGB through the one
 * palette.
 */
#include "platform/render.h"

#include "platform/console_fonts.h"
#include "platform/machine.h"

// Entry 6 is brown: its green is 55h where the pattern of the other dark colours would give AAh.
const uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Column and row are not checked and must lie on the screen; column 3, row 2 starts at pixel 16,
// 16.
void DrawTextCell(Picture& picture, int column, int row, uint8_t character, int foreground, int background) {
  const uint32_t ink = kPalette[foreground & 15];
  const uint32_t paper = kPalette[background & 15];
  const uint8_t* glyph = kConsoleFont8x16[character];
  const int left = (column - 1) * kTextCellWidth;
  const int top = (row - 1) * kTextCellHeight;
  for (int line = 0; line < kTextCellHeight; ++line) {
    uint32_t* pixel = &picture.pixels[(top + line) * picture.width + left];
    // The top bit of a glyph byte is the leftmost pixel.
    for (int bit = 0; bit < kTextCellWidth; ++bit) pixel[bit] = (glyph[line] & (0x80 >> bit)) ? ink : paper;
  }
}

namespace {

Picture RenderText(const TextScreen& text, bool blinkOn) {
  Picture picture{kTextColumns * kTextCellWidth, kTextRows * kTextCellHeight, {}};
  // Sized in advance because the cells are written by index, not appended.
  picture.pixels.resize(picture.width * picture.height);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell& cell = text.At(column, row);
      // A blank instead of the character leaves the cell's background standing in the off phase.
      const uint8_t shown = cell.blink && !blinkOn ? ' ' : cell.character;
      DrawTextCell(picture, column, row, shown, cell.foreground, cell.background);
    }
  }
  return picture;
}

Picture RenderGraphics(const GraphicsScreen& graphics) {
  Picture picture{GraphicsScreen::kWidth, GraphicsScreen::kHeight, {}};
  picture.pixels.reserve(graphics.pixels.size());
  for (uint8_t colour : graphics.pixels) picture.pixels.push_back(kPalette[colour & 15]);
  return picture;
}

}  // namespace

Picture RenderScreen(const Machine& machine, bool blinkOn) {
  return machine.mode == ScreenMode::Text ? RenderText(machine.text, blinkOn) : RenderGraphics(machine.graphics);
}
