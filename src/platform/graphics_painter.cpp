#include "platform/graphics_painter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/backend.h"
#include "platform/machine.h"

namespace {

// The fill patterns, 8 x 8 and fixed to the screen, so that neighbouring fills line up. One
// byte a row from the top, bit 7 the leftmost pixel.
constexpr uint8_t kFillPatterns[][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // thin slashes
    {0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0},  // thick slashes
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // thick back-slashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // thin back-slashes
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal grid
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaved lines
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // sparse dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // dense dots
};
constexpr int kPatternCount = sizeof kFillPatterns / sizeof kFillPatterns[0];

// The products of the line arithmetic for end points at the ends of the int range need more
// than 64 bits; lines shorter than this along their longer axis do with 64.
__extension__ using Wide = __int128;
constexpr int64_t kNarrowLength = int64_t{1} << 31;

// numerator / denominator rounded to the nearest integer, halves upwards; denominator > 0.
template <typename Int>
Int RoundedQuotient(Int numerator, Int denominator) {
  const Int twice = 2 * numerator + denominator;
  const Int d = 2 * denominator;
  return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

}  // namespace

GraphicsPainter::GraphicsPainter() : screen_(TheMachine().graphics) {}

GraphicsPainter::~GraphicsPainter() {
  if (!changed_) return;
  NoteScreenChange();
  TheBackend().NoteDrawing();
}

void GraphicsPainter::Plot(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  uint8_t& pixel = screen_.At(x, y);
  const auto value = static_cast<uint8_t>(colour & 15);
  if (pixel == value) return;
  pixel = value;
  changed_ = true;
}

uint8_t GraphicsPainter::FillPatternRow(int y) const {
  const int pattern = screen_.fillPattern >= 0 && screen_.fillPattern < kPatternCount ? screen_.fillPattern : 1;
  return kFillPatterns[pattern][y & 7];
}

void GraphicsPainter::PlotFill(int x, int y) {
  const bool set = FillPatternRow(y) & (0x80 >> (x & 7));
  Plot(x, y, set ? screen_.fillColour : 0);
}

void GraphicsPainter::FillRow(int left, int right, int y) {
  left = std::max(left, 0);
  right = std::min(right, GraphicsScreen::kWidth - 1);
  if (y < 0 || y >= GraphicsScreen::kHeight || left > right) return;
  // The row of the pattern as the colours of eight pixels, which repeat along the screen row.
  const uint8_t bits = FillPatternRow(y);
  const auto ink = static_cast<uint8_t>(screen_.fillColour & 15);
  uint8_t colours[8];
  for (int k = 0; k < 8; ++k) colours[k] = bits & (0x80 >> k) ? ink : 0;
  uint8_t* const row = &screen_.At(0, y);
  bool changed = false;
  for (int x = left; x <= right; ++x) {
    changed = changed || row[x] != colours[x & 7];
    row[x] = colours[x & 7];
  }
  changed_ = changed_ || changed;
}

// Every pixel is the one nearest to the ideal line on its row or column along the longer axis,
// so both end points are drawn and a line drawn backwards sets the same pixels. Only the part
// over the screen is walked, however far outside the end points lie.
void GraphicsPainter::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  int64_t ax = x1, ay = y1, bx = x2, by = y2;
  const bool steep = (by > ay ? by - ay : ay - by) > (bx > ax ? bx - ax : ax - bx);
  if (steep) {
    std::swap(ax, ay);
    std::swap(bx, by);
  }
  if (ax > bx) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const int64_t limit = (steep ? GraphicsScreen::kHeight : GraphicsScreen::kWidth) - 1;
  const int64_t dx = bx - ax, dy = by - ay;
  for (int64_t major = std::max<int64_t>(ax, 0); major <= std::min(bx, limit); ++major) {
    const int64_t along = major - ax;
    const int64_t minor = dx == 0            ? ay
                          : dx < kNarrowLength ? ay + RoundedQuotient(along * dy, dx)
                                               : ay + static_cast<int64_t>(RoundedQuotient(Wide{along} * dy, Wide{dx}));
    if (steep) {
      Plot(static_cast<int>(minor), static_cast<int>(major), colour);
    } else {
      Plot(static_cast<int>(major), static_cast<int>(minor), colour);
    }
  }
}
