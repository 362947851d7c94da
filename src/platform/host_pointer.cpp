/*
 * Scales fractions to the mode's grid, rounding down before clamping, so a fraction of 1 gives x =
 * 639 in graphics and 632 in text.
 */
#include "platform/host_pointer.h"

#include <algorithm>
#include <cmath>

void PointerFromFraction(double u, double v, ScreenMode mode, int& x, int& y) {
  const auto scaled = [](double fraction, int size) {
    return std::clamp(static_cast<int>(std::floor(fraction * size)), 0, size - 1);
  };
  if (mode == ScreenMode::Text) {
    x = scaled(u, 640) / 8 * 8;
    y = scaled(v, 200) / 8 * 8;
  } else {
    x = scaled(u, kGraphicsWidth);
    y = scaled(v, kGraphicsHeight);
  }
}
