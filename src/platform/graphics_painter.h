// One drawing operation on the graphics screen. Every pixel is clipped at the screen's edge, and
// when the operation ends the machine and the backend hear of it once, and only if a pixel
// changed: a loop that draws the same picture again and again counts as waiting, not drawing.
#pragma once

#include <cstdint>

#include "platform/graphics_state.h"

class GraphicsPainter {
 public:
  GraphicsPainter();
  ~GraphicsPainter();
  GraphicsPainter(const GraphicsPainter&) = delete;
  GraphicsPainter& operator=(const GraphicsPainter&) = delete;

  static bool OnScreen(int x, int y) {
    return x >= 0 && x < GraphicsScreen::kWidth && y >= 0 && y < GraphicsScreen::kHeight;
  }

  void Plot(int x, int y, int colour);
  // The pixel in the fill style: the fill colour where the pattern is set, else black.
  void PlotFill(int x, int y);
  // Pixels left..right of row y in the fill style, the same as PlotFill on each, filled in one
  // pass along the row.
  void FillRow(int left, int right, int y);
  void DrawLine(int x1, int y1, int x2, int y2, int colour);

  bool Changed() const { return changed_; }

 private:
  uint8_t FillPatternRow(int y) const;

  GraphicsScreen& screen_;
  bool changed_ = false;
};
