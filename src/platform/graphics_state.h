// The graphics screen of the emulated machine: 640 x 480 colour indices and the drawing state of
// the graphics library (colour, fill style, text style, justification, current position).
#pragma once

#include <array>
#include <cstdint>

#include "platform/colours.h"

struct GraphicsScreen {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  std::array<uint8_t, kWidth * kHeight> pixels{};  // colour index 0..15, row by row

  int colour = kWhite;
  int fillPattern = 1;
  int fillColour = kWhite;
  int font = 0, direction = 0, size = 1;
  int hjust = 0, vjust = 2;  // left, top
  int currentX = 0, currentY = 0;

  uint8_t& At(int x, int y) { return pixels[y * kWidth + x]; }
  uint8_t At(int x, int y) const { return pixels[y * kWidth + x]; }
};
