// Turns the machine's screen into a picture: the text screen drawn with the 8 x 16 VGA font, or
// the graphics screen through the palette. The text cursor and the mouse pointer are not part of
// it; a backend draws those over the picture it presents.
#pragma once

#include <cstdint>
#include <vector>

struct Machine;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The sixteen colours of the VGA, 0xRRGGBB.
extern const uint32_t kPalette[16];

constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 16;

// Text mode: 640 x 400, blinking cells showing their character only while blinkOn.
// Graphics mode: 640 x 480.
Picture RenderScreen(const Machine& machine, bool blinkOn);

// Draws one character cell (1-based column and row) of a 640 x 400 text picture.
void DrawTextCell(Picture& picture, int column, int row, uint8_t character, int foreground, int background);
