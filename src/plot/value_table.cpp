// The table lives in a box over the middle of the picture; the two questions before it are asked
// in the message box inside the same rectangle, so one saved image of it puts the picture back
// exactly. Fifteen rows of x = start + k * step are shown from a first k that the arrow keys move
// by one and PgUp/PgDn by a page; every x is computed from k, so no step accumulates an error.
#include "plot/value_table.h"

#include "dialogs/number_input.h"
#include "graph/graph_clock.h"
#include "graph/graph_dialogs.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "plot/curve_discussion.h"
#include "plot/refine.h"

namespace {

// The box with its outer edges; it covers the message box of the questions.
constexpr int kBoxLeft = 170, kBoxTop = 80, kBoxRight = 470, kBoxBottom = 385;
constexpr int kTitleBottom = kBoxTop + 19;
constexpr int kRows = 15;
constexpr int kHeaderY = 110, kFirstRowY = 130, kRowHeight = 17;
// The numbers stand right-aligned in three columns of 100 pixels.
constexpr int kColumnRight[3] = {262, 362, 462};
// The field of the questions, as wide as the drawing range's.
constexpr int kFieldX = 230, kFieldY = 270, kFieldWidth = 180;
// The first row stays this far from 0 so that start + k * step stays a number.
constexpr long kFirstRowLimit = 1000000;

double AskNumber(const char* question) {
  DrawMessageBox("Wertetabelle", question, "");
  return NumberTextValue(ReadGraphText(kFieldX, kFieldY, kFieldWidth, false));
}

void DrawBox() {
  SetColor(kWhite);
  Rectangle(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  SetColor(kBlack);
  Rectangle(kBoxLeft + 1, kBoxTop + 1, kBoxRight - 1, kBoxBottom - 1);
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(kBoxLeft + 2, kBoxTop + 2, kBoxRight - 2, kBoxBottom - 2);
  SetFillStyle(kSolidFill, kBlue);
  Bar(kBoxLeft + 2, kBoxTop + 2, kBoxRight - 2, kTitleBottom);
  SetColor(kBlack);
  Line(kBoxLeft + 2, kTitleBottom + 1, kBoxRight - 2, kTitleBottom + 1);
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kCentreText, kCentreText);
  SetColor(kWhite);
  OutTextXY((kBoxLeft + kBoxRight) / 2, kBoxTop + 8, "Wertetabelle");
}

void DrawRows(const Curve& curve, double start, double step, long first) {
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(kBoxLeft + 2, kTitleBottom + 2, kBoxRight - 2, kBoxBottom - 2);
  SetTextStyle(kSmallFont, kHorizontalText, 4);
  SetTextJustify(kRightText, kCentreText);
  SetColor(kYellow);
  const char* headers[3] = {"x", "f(x)", "f'(x)"};
  for (int c = 0; c < 3; ++c) OutTextXY(kColumnRight[c], kHeaderY, headers[c]);
  Line(kBoxLeft + 8, kHeaderY + 9, kBoxRight - 8, kHeaderY + 9);
  SetColor(kWhite);
  for (int r = 0; r < kRows; ++r) {
    const double x = start + static_cast<double>(first + r) * step;
    double y = 0.0, slope = 0.0;
    const bool hasY = CurveValue(curve, x, 0, y);
    const bool hasSlope = CurveValue(curve, x, 1, slope);
    const int row = kFirstRowY + r * kRowHeight;
    OutTextXY(kColumnRight[0], row, TableCell(x, true));
    OutTextXY(kColumnRight[1], row, TableCell(y, hasY));
    OutTextXY(kColumnRight[2], row, TableCell(slope, hasSlope));
  }
}

// Small crosses on the curve at the x of the rows shown, where the curve has a value.
void MarkRows(const Curve& curve, double start, double step, long first) {
  for (int r = 0; r < kRows; ++r) {
    const double x = start + static_cast<double>(first + r) * step;
    double y = 0.0;
    if (CurveValue(curve, x, 0, y)) DrawMarkCross(x, y);
  }
}

// The next key, with the clock running while none is waiting; an extended key comes back as its
// scan code with `extended` set.
uint8_t NextKey(bool& extended) {
  while (!KeyWaiting()) {
    ShowGraphClock();
    Wait(2);
  }
  uint8_t key = ReadKeyCode();
  extended = key == kExtendedKey && KeyWaiting();
  if (extended) key = ReadKeyCode();
  return key;
}

}  // namespace

std::string TableCell(double value, bool defined) {
  return defined ? FixedOrExponent(value, 4) : "n. def.";
}

void ValueTableCommand(GraphScreenState& visit) {
  Curve curve = CurveInHand(visit);
  curve.sweepLimits = false;
  curve.trueDerivatives = true;
  SavedImage picture(ImageSize(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom));
  GetImage(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, picture.data());

  SetTextStyle(kSmallFont, kHorizontalText, 5);
  const double start = AskNumber("Startwert x =");
  double step = AskNumber("Schrittweite =");
  while (!(step > 0.0)) {
    Beep();
    step = AskNumber("Schrittweite =");
  }

  DrawBox();
  long first = 0;
  bool marks = false;
  for (;;) {
    DrawRows(curve, start, step, first);
    bool extended = false;
    const uint8_t key = NextKey(extended);
    if (!extended && (key == kKeyEnter || key == kKeyEsc)) {
      marks = key == kKeyEnter;
      break;
    }
    if (!extended) continue;  // any other key is dropped
    long moved = first;
    if (key == kScanUp) moved -= 1;
    if (key == kScanDown) moved += 1;
    if (key == kScanPageUp) moved -= kRows;
    if (key == kScanPageDown) moved += kRows;
    if (std::labs(moved) <= kFirstRowLimit) first = moved;
  }
  PutImage(kBoxLeft, kBoxTop, picture.data(), kCopyPut);
  if (marks) MarkRows(curve, start, step, first);
}
