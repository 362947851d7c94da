#include "platform/screenshot_picture.h"

#include "platform/machine.h"

namespace {

uint32_t Blend(uint32_t a, uint32_t b, double share_of_b) {
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double mixed = ((a >> shift) & 0xFF) * (1.0 - share_of_b) + ((b >> shift) & 0xFF) * share_of_b;
    result |= static_cast<uint32_t>(mixed + 0.5) << shift;
  }
  return result;
}

}  // namespace

Picture ScreenshotPicture(const Machine& machine) {
  Picture shown = RenderScreen(machine, true);
  if (shown.height == 480) return shown;
  // Each line of the shot takes the source lines under its centre, blended by how far it lies
  // between them: the smoothing of the window's last step to the 4:3 area.
  Picture shot;
  shot.width = shown.width;
  shot.height = 480;
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  const double step = static_cast<double>(shown.height) / shot.height;
  for (int y = 0; y < shot.height; ++y) {
    double position = (y + 0.5) * step - 0.5;
    if (position < 0) position = 0;
    const int upper = static_cast<int>(position);
    const int lower = upper + 1 < shown.height ? upper + 1 : upper;
    const double share = position - upper;
    for (int x = 0; x < shot.width; ++x) {
      shot.pixels[static_cast<size_t>(y) * shot.width + x] =
          Blend(shown.pixels[static_cast<size_t>(upper) * shown.width + x],
                shown.pixels[static_cast<size_t>(lower) * shown.width + x], share);
    }
  }
  return shot;
}
