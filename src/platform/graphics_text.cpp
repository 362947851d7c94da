// Texts on the graphics screen: the stroked fonts and the 8 x 8 bitmap font, in both directions,
// placed by the justification and recorded in the machine's drawn-text log.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/console_fonts.h"
#include "platform/graphics.h"
#include "platform/graphics_painter.h"
#include "platform/machine.h"
#include "platform/stroked_font.h"

namespace {

GraphicsScreen& Screen() { return TheMachine().graphics; }

constexpr int kBitmapCell = 8;
// Nobody empties the log in the window program; it keeps the newest texts.
constexpr size_t kDrawnTextLimit = 10000;

// The length of a text along its line and the height of its capitals (the bitmap font: its
// cell), in pixels, in the current style.
struct TextExtent {
  double length, height;
};

TextExtent ExtentOf(std::string_view text) {
  const GraphicsScreen& s = Screen();
  if (const StrokedFont* font = StrokedFontNumbered(s.font)) {
    const double scale = StrokedFontScale(s.font, s.size);
    return {StrokedTextAdvance(*font, text) * scale, font->capHeight * scale};
  }
  return {double(kBitmapCell) * text.size(), double(kBitmapCell)};
}

// A point of a text as a pixel. A glyph's strokes are short, so a point a billion pixels away
// is off the screen with all its neighbours; holding it there keeps the rounding from wrapping
// it round onto the screen.
int PixelOf(double coordinate) { return static_cast<int>(std::lround(std::clamp(coordinate, -1e9, 1e9))); }

// Maps a point of the text, `along` pixels along the line from its start and `across` pixels
// below its baseline, to the screen. The start is the baseline at the first glyph's left edge,
// put where the justification wants the text's box: horizontal text runs to the right with the
// capitals above the baseline, vertical text runs upwards with the capitals to its left.
class TextFrame {
 public:
  TextFrame(int x, int y, TextExtent extent) : vertical_(Screen().direction == kVerticalText) {
    static constexpr double kShare[] = {0, 0.5, 1};  // left or bottom, centre, right or top
    const double h = kShare[Screen().hjust], v = kShare[Screen().vjust];
    if (vertical_) {
      startX_ = x + (1 - h) * extent.height;
      startY_ = y + v * extent.length;
    } else {
      startX_ = x - h * extent.length;
      startY_ = y + v * extent.height;
    }
  }

  double X(double along, double across) const { return vertical_ ? startX_ + across : startX_ + along; }
  double Y(double along, double across) const { return vertical_ ? startY_ - along : startY_ + across; }

 private:
  bool vertical_;
  double startX_ = 0, startY_ = 0;
};

void DrawStrokedText(GraphicsPainter& painter, const TextFrame& frame, std::string_view text) {
  const GraphicsScreen& s = Screen();
  const StrokedFont& font = *StrokedFontNumbered(s.font);
  const double scale = StrokedFontScale(s.font, s.size);
  double pen = 0;
  for (unsigned char c : text) {
    const StrokedGlyph& glyph = font.glyphs[c];
    for (int i = 0; i < glyph.strokeCount; ++i) {
      const Stroke& stroke = font.strokes[glyph.firstStroke + i];
      int lastX = 0, lastY = 0;
      for (int j = 0; j < stroke.pointCount; ++j) {
        const StrokePoint& p = font.points[stroke.firstPoint + j];
        const double along = pen + p.x * scale, across = p.y * scale;
        const int x = PixelOf(frame.X(along, across));
        const int y = PixelOf(frame.Y(along, across));
        if (j == 0) {
          lastX = x;
          lastY = y;
        }
        painter.DrawLine(lastX, lastY, x, y, s.colour);
        lastX = x;
        lastY = y;
      }
    }
    pen += glyph.advance * scale;
  }
}

// The pixel in column c and row r of the k-th cell is the square along 8k + c .. 8k + c + 1,
// across r - 8 .. r - 7. It is plotted through the corner of that square that lands on the top
// left of a screen pixel, which for text running upwards is the one further along.
void DrawBitmapText(GraphicsPainter& painter, const TextFrame& frame, std::string_view text) {
  const bool vertical = Screen().direction == kVerticalText;
  for (size_t k = 0; k < text.size(); ++k) {
    const uint8_t* rows = kConsoleFont8x8[static_cast<unsigned char>(text[k])];
    for (int r = 0; r < kBitmapCell; ++r) {
      for (int c = 0; c < kBitmapCell; ++c) {
        if (!(rows[r] & (0x80 >> c))) continue;
        const double along = double(kBitmapCell * k + c) + (vertical ? 1 : 0), across = r - kBitmapCell;
        painter.Plot(PixelOf(frame.X(along, across)), PixelOf(frame.Y(along, across)), Screen().colour);
      }
    }
  }
}

bool SameText(const DrawnText& a, const DrawnText& b) {
  return a.x == b.x && a.y == b.y && a.colour == b.colour && a.font == b.font && a.direction == b.direction &&
         a.size == b.size && a.hjust == b.hjust && a.vjust == b.vjust && a.text == b.text;
}

// A text drawn again over itself, changing nothing, is not logged twice: the help texts of the
// graph screen are redrawn on every poll while the pointer rests on a button.
void LogText(int x, int y, std::string_view text, bool changedPixels) {
  const GraphicsScreen& s = Screen();
  std::vector<DrawnText>& log = TheMachine().drawnTexts;
  DrawnText drawn{x, y, s.colour, s.font, s.direction, s.size, s.hjust, s.vjust, std::string(text)};
  if (!changedPixels && !log.empty() && SameText(log.back(), drawn)) return;
  if (log.size() >= kDrawnTextLimit) log.erase(log.begin(), log.begin() + kDrawnTextLimit / 2);
  log.push_back(std::move(drawn));
}

}  // namespace

void SetTextStyle(int font, int direction, int size) {
  GraphicsScreen& s = Screen();
  s.direction = direction == kVerticalText ? kVerticalText : kHorizontalText;
  if (StrokedFontNumbered(font)) {
    s.font = font;
    s.size = std::clamp(size, kSmallestTextSize, kLargestTextSize);
  } else {
    s.font = kDefaultFont;
    s.size = 1;
  }
}

void SetTextJustify(int horizontal, int vertical) {
  if (horizontal >= kLeftText && horizontal <= kRightText) Screen().hjust = horizontal;
  if (vertical >= kBottomText && vertical <= kTopText) Screen().vjust = vertical;
}

void OutTextXY(int x, int y, std::string_view text) {
  const TextFrame frame(x, y, ExtentOf(text));
  bool changed;
  {
    GraphicsPainter painter;
    if (StrokedFontNumbered(Screen().font)) {
      DrawStrokedText(painter, frame, text);
    } else {
      DrawBitmapText(painter, frame, text);
    }
    changed = painter.Changed();
  }
  LogText(x, y, text, changed);
}

int TextWidth(std::string_view text) { return static_cast<int>(std::lround(ExtentOf(text).length)); }

int TextHeight(std::string_view text) { return static_cast<int>(std::lround(ExtentOf(text).height)); }
