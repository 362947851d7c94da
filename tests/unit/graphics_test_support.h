// Helpers for the graphics tests: a fresh graphics screen, with or without a fresh program state,
// and the extent of what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "state/program_state.h"

// The box around every pixel that is not black.
struct Ink {
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, count = 0;
  bool Empty() const { return count == 0; }
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
};

inline Ink InkOnScreen() {
  Ink ink;
  for (int y = 0; y <= GetMaxY(); ++y) {
    for (int x = 0; x <= GetMaxX(); ++x) {
      if (GetPixel(x, y) == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
    }
  }
  return ink;
}

inline int CountPixels(int colour) {
  const auto& pixels = TheMachine().graphics.pixels;
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    StartGraphics();
  }
};

// The program state at its defaults and the graphics screen started, with no texts drawn yet.
class FreshGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
    StartGraphics();
    TheMachine().drawnTexts.clear();
  }
  void TearDown() override { ResetMachine(); }

  static int Pixel(int x, int y) { return TheMachine().graphics.At(x, y); }
};
