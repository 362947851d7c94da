#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/graphics_painter.h"
#include "platform/machine.h"

// A scan-line fill over the 4-connected pixels that are not of the border colour. Whether a
// pixel belongs to the region is decided on its colour before the fill reaches it and is then
// remembered, so a fill pattern that paints the border colour, or black into a region bounded
// by black, can neither leak nor loop.
void FloodFill(int x, int y, int border) {
  const GraphicsScreen& screen = TheMachine().graphics;
  constexpr int kWidth = GraphicsScreen::kWidth, kHeight = GraphicsScreen::kHeight;
  border &= 15;
  std::vector<uint8_t> reached(kWidth * kHeight, 0);
  auto open = [&](int px, int py) { return !reached[py * kWidth + px] && screen.At(px, py) != border; };
  if (!GraphicsPainter::OnScreen(x, y) || !open(x, y)) return;

  GraphicsPainter painter;
  struct Seed {
    int x, y;
  };
  std::vector<Seed> seeds{{x, y}};
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    while (right < kWidth - 1 && open(right + 1, seed.y)) ++right;
    for (int px = left; px <= right; ++px) {
      reached[seed.y * kWidth + px] = 1;
      painter.PlotFill(px, seed.y);
    }
    // One seed for every run of open pixels in the rows above and below the span.
    for (int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row >= kHeight) continue;
      for (int px = left; px <= right; ++px) {
        if (open(px, row) && (px == left || !open(px - 1, row))) seeds.push_back({px, row});
      }
    }
  }
}
