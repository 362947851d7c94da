// Draws the program's icon with its own graphics library: a yellow parabola on white axes in the
// black picture of a dark grey frame, as the graph screen shows a curve.
//
//   kurvino-icongen SIZE FILE.png
//
// The picture is drawn on the 480 x 480 left part of the graphics screen with strokes as wide as
// suits an icon of SIZE pixels, and then shrunk to SIZE x SIZE by averaging, so that small icons
// keep strokes of at least a pixel and large ones get smooth edges.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/png_file.h"
#include "platform/render.h"

namespace {

constexpr int kMaster = kGraphicsHeight;  // the side of the square that is drawn
constexpr int kFrameColour = kDarkGrey;  // as the graph screen's frame bars
constexpr int kPictureColour = kBlack;
constexpr int kAxisColour = kWhite;
constexpr int kCurveColour = kYellow;

// A filled disc of radius r about (x, y), one bar a scan line.
void Disc(double x, double y, double r) {
  for (int row = static_cast<int>(std::ceil(y - r)); row <= static_cast<int>(std::floor(y + r));
       ++row) {
    const double half = std::sqrt(std::max(0.0, r * r - (row - y) * (row - y)));
    Bar(static_cast<int>(std::lround(x - half)), row, static_cast<int>(std::lround(x + half)), row);
  }
}

// A stroke of the given width with round ends: discs at every pixel along the line.
void Stroke(double x1, double y1, double x2, double y2, double width) {
  const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x2 - x1, y2 - y1))));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    Disc(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, width / 2);
  }
}

// The scene for an icon of `size` pixels; widths are given in icon pixels and drawn in master
// pixels.
void DrawIcon(int size) {
  const double pixel = static_cast<double>(kMaster) / size;
  const double frame = std::max(1.0, std::round(size / 16.0)) * pixel;
  const double axisWidth = std::max(1.0, size / 32.0) * pixel;
  const double curveWidth = std::max(1.6, size / 14.0) * pixel;
  const double arrow = 0.07 * kMaster;

  StartGraphics();
  SetFillStyle(kSolidFill, kFrameColour);
  Bar(0, 0, kMaster - 1, kMaster - 1);
  SetFillStyle(kSolidFill, kPictureColour);
  const int inner = static_cast<int>(std::lround(frame));
  Bar(inner, inner, kMaster - 1 - inner, kMaster - 1 - inner);

  // The axes cross below the middle, where the parabola has its vertex.
  const double originX = 0.5 * kMaster, originY = 0.72 * kMaster;
  const double left = frame + 0.08 * kMaster, right = kMaster - frame - 0.06 * kMaster;
  const double top = frame + 0.06 * kMaster, bottom = kMaster - frame - 0.08 * kMaster;
  SetFillStyle(kSolidFill, kAxisColour);
  Stroke(left, originY, right, originY, axisWidth);
  Stroke(originX, bottom, originX, top, axisWidth);
  Stroke(right, originY, right - arrow, originY - arrow, axisWidth);
  Stroke(right, originY, right - arrow, originY + arrow, axisWidth);
  Stroke(originX, top, originX - arrow, top + arrow, axisWidth);
  Stroke(originX, top, originX + arrow, top + arrow, axisWidth);

  // y = x^2, from the top of the picture on the left down to the vertex and up again.
  SetFillStyle(kSolidFill, kCurveColour);
  const double reach = 0.3 * kMaster;  // half the width the curve spans
  const double rise = originY - (frame + 0.1 * kMaster);
  constexpr int kPieces = 64;
  for (int i = 0; i < kPieces; ++i) {
    const double u1 = -1.0 + 2.0 * i / kPieces, u2 = -1.0 + 2.0 * (i + 1) / kPieces;
    Stroke(originX + u1 * reach, originY - u1 * u1 * rise, originX + u2 * reach,
           originY - u2 * u2 * rise, curveWidth);
  }
}

// The share of master pixel `source` that lies inside icon pixel `target`.
double Coverage(int target, int source, double pixel) {
  const double from = std::max<double>(source, target * pixel);
  const double to = std::min<double>(source + 1, (target + 1) * pixel);
  return std::max(0.0, to - from);
}

// The master square shrunk to size x size: each icon pixel is the average of what it covers.
Picture Shrink(const Picture& screen, int size) {
  const double pixel = static_cast<double>(kMaster) / size;
  Picture icon;
  icon.width = icon.height = size;
  icon.pixels.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double sum[3] = {0, 0, 0}, weight = 0;
      const int sy1 = static_cast<int>(y * pixel), sy2 = std::min(kMaster - 1, static_cast<int>((y + 1) * pixel));
      const int sx1 = static_cast<int>(x * pixel), sx2 = std::min(kMaster - 1, static_cast<int>((x + 1) * pixel));
      for (int sy = sy1; sy <= sy2; ++sy) {
        for (int sx = sx1; sx <= sx2; ++sx) {
          const double w = Coverage(y, sy, pixel) * Coverage(x, sx, pixel);
          const uint32_t colour = screen.pixels[static_cast<size_t>(sy) * screen.width + sx];
          for (int channel = 0; channel < 3; ++channel) {
            sum[channel] += w * ((colour >> (16 - 8 * channel)) & 0xFF);
          }
          weight += w;
        }
      }
      uint32_t colour = 0;
      for (int channel = 0; channel < 3; ++channel) {
        colour = colour << 8 | static_cast<uint32_t>(std::lround(sum[channel] / weight));
      }
      icon.pixels[static_cast<size_t>(y) * size + x] = colour;
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 8 || size > kMaster) {
    std::fprintf(stderr, "usage: kurvino-icongen SIZE FILE.png (SIZE from 8 to %d)\n", kMaster);
    return 2;
  }
  DrawIcon(size);
  if (!WritePngFile(argv[2], Shrink(RenderScreen(TheMachine(), true), size))) {
    std::fprintf(stderr, "kurvino-icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
