// Saved images: a header of width and height (two 32-bit numbers as the host stores them), then
// one colour byte a pixel, row by row.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/graphics_painter.h"
#include "platform/machine.h"

namespace {

struct ImageHeader {
  uint32_t width, height;
};

// The subtraction is done in 64 bits because corners far apart would overflow an int. Both corners
// count, so columns 10 and 19 give a width of 10.
ImageHeader HeaderFor(int x1, int y1, int x2, int y2) {
  return {static_cast<uint32_t>(std::abs(int64_t{x2} - x1) + 1), static_cast<uint32_t>(std::abs(int64_t{y2} - y1) + 1)};
}

int Combined(int screen, int image, int mode) {
  switch (mode) {
    case kXorPut:
      return screen ^ image;
    case kOrPut:
      return screen | image;
    case kAndPut:
      return screen & image;
    case kNotPut:
      // Inverting also sets the bits above the colour, and the mask drops them: 5 becomes 10.
      return ~image & 15;
    default:
      return image;
  }
}

}  // namespace

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const ImageHeader header = HeaderFor(x1, y1, x2, y2);
  // The header takes 8 bytes, so a 10 x 10 image needs 108.
  return static_cast<unsigned>(sizeof header + uint64_t{header.width} * header.height);
}

void GetImage(int x1, int y1, int x2, int y2, void* buffer) {
  const ImageHeader header = HeaderFor(x1, y1, x2, y2);
  std::memcpy(buffer, &header, sizeof header);
  uint8_t* pixel = static_cast<uint8_t*>(buffer) + sizeof header;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  for (uint32_t row = 0; row < header.height; ++row) {
    // The order of the bytes, row by row, is what PutImage relies on when it computes a pixel's
    // index.
    for (uint32_t column = 0; column < header.width; ++column) {
      *pixel++ = static_cast<uint8_t>(GetPixel(left + int(column), top + int(row)));
    }
  }
}

void PutImage(int x, int y, const void* buffer, int mode) {
  ImageHeader header;
  std::memcpy(&header, buffer, sizeof header);
  const uint8_t* pixels = static_cast<const uint8_t*>(buffer) + sizeof header;
  // Only the rows and columns over the screen.
  const int64_t firstRow = std::max<int64_t>(0, -int64_t{y});
  const int64_t endRow = std::min<int64_t>(header.height, GraphicsScreen::kHeight - int64_t{y});
  const int64_t firstColumn = std::max<int64_t>(0, -int64_t{x});
  // At x = 600 an image 100 wide stops after column 39; at x = -30 it starts with column 30.
  // Wholly off the screen, the start is not below the end and the loops do nothing.
  const int64_t endColumn = std::min<int64_t>(header.width, GraphicsScreen::kWidth - int64_t{x});
  GraphicsPainter painter;
  for (int64_t row = firstRow; row < endRow; ++row) {
    const int py = static_cast<int>(y + row);
    for (int64_t column = firstColumn; column < endColumn; ++column) {
      const int px = static_cast<int>(x + column);
      // The index uses the full saved width, not the clipped one, so hidden columns are skipped
      // correctly.
      painter.Plot(px, py, Combined(GetPixel(px, py), pixels[row * header.width + column], mode));
    }
  }
}
