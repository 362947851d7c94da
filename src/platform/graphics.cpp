// The drawing state and the simple primitives of the graphics library. Filling, images and texts
// have files of their own (graphics_fill.cpp, graphics_image.cpp, graphics_text.cpp).
#include "platform/graphics.h"

#include <algorithm>

#include "platform/graphics_painter.h"
#include "platform/machine.h"

namespace {

GraphicsScreen& Screen() { return TheMachine().graphics; }

}  // namespace

void StartGraphics() { SetScreenMode(ScreenMode::Graphics); }

void CloseGraph() { SetScreenMode(ScreenMode::Text); }

int GetMaxX() { return GraphicsScreen::kWidth - 1; }
int GetMaxY() { return GraphicsScreen::kHeight - 1; }

// Only the low four bits are kept, so 142 (yellow with kBlink) becomes 14.
void SetColor(int colour) { Screen().colour = colour & 15; }

// The pattern number is stored unchecked; the painter falls back to solid when it draws with one
// outside its table.
void SetFillStyle(int pattern, int colour) {
  Screen().fillPattern = pattern;
  Screen().fillColour = colour & 15;
}

void Line(int x1, int y1, int x2, int y2) { GraphicsPainter().DrawLine(x1, y1, x2, y2, Screen().colour); }

void MoveTo(int x, int y) {
  Screen().currentX = x;
  Screen().currentY = y;
}

void LineTo(int x, int y) {
  Line(Screen().currentX, Screen().currentY, x, y);
  MoveTo(x, y);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  // One painter for all four sides, so its destructor reports a changed outline once. The corners
  // are plotted twice, harmlessly, in the same colour.
  GraphicsPainter painter;
  const int colour = Screen().colour;
  painter.DrawLine(x1, y1, x2, y1, colour);
  painter.DrawLine(x2, y1, x2, y2, colour);
  painter.DrawLine(x2, y2, x1, y2, colour);
  painter.DrawLine(x1, y2, x1, y1, colour);
}

void Bar(int x1, int y1, int x2, int y2) {
  // Sorting comes before clipping: x from 700 to -5 becomes 0..639. A bar wholly to the right,
  // 700..800, becomes 700..639, which FillRow rejects as empty.
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), GetMaxX());
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), GetMaxY());
  GraphicsPainter painter;
  for (int y = top; y <= bottom; ++y) painter.FillRow(left, right, y);
}

void PutPixel(int x, int y, int colour) { GraphicsPainter().Plot(x, y, colour); }

// The bounds test must come first, because At computes an index without checking it.
int GetPixel(int x, int y) { return GraphicsPainter::OnScreen(x, y) ? Screen().At(x, y) : 0; }
