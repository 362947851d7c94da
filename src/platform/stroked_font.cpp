#include "platform/stroked_font.h"

#include <algorithm>
#include <iterator>

#include "platform/graphics.h"

namespace {

// The height of a capital letter in pixels, by text size. Between two sizes of the table the
// height is interpolated; beyond size 12 it grows in proportion to the size.
//
//   size           1   2   3   4   5  12
//   small font     4   5   6   7   9  21   axis numbers 2..5, labels 4, help texts 5
//   other fonts   10  12  15  19  23  63   the clock and the frame title 1, the title picture 12
struct CapHeights {
  int size, small, other;
};
constexpr CapHeights kCapHeights[] = {
    {1, 4, 10}, {2, 5, 12}, {3, 6, 15}, {4, 7, 19}, {5, 9, 23}, {12, 21, 63},
};

double CapHeightPixels(bool small, int size) {
  auto height = [small](const CapHeights& row) { return double(small ? row.small : row.other); };
  size = std::clamp(size, kSmallestTextSize, kLargestTextSize);
  const CapHeights& last = *std::prev(std::end(kCapHeights));
  if (size >= last.size) return height(last) * size / last.size;
  const CapHeights* above = std::begin(kCapHeights);
  while (above->size < size) ++above;
  if (above->size == size) return height(*above);
  const CapHeights& below = above[-1];
  const double t = double(size - below.size) / (above->size - below.size);
  return height(below) + t * (height(*above) - height(below));
}

}  // namespace

const StrokedFont* StrokedFontNumbered(int font) {
  switch (font) {
    case kSmallFont:
      return &kSmallStrokedFont;
    case kGothicFont:
      return &kGothicStrokedFont;
    case kScriptFont:
      return &kScriptStrokedFont;
    default:
      return nullptr;
  }
}

double StrokedFontScale(int font, int size) {
  const StrokedFont* stroked = StrokedFontNumbered(font);
  if (!stroked) return 1;
  return CapHeightPixels(font == kSmallFont, size) / stroked->capHeight;
}

double StrokedTextAdvance(const StrokedFont& font, std::string_view text) {
  double advance = 0;
  for (unsigned char c : text) advance += font.glyphs[c].advance;
  return advance;
}
