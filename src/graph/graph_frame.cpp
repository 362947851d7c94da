#include "graph/graph_frame.h"

#include "graph/coordinates.h"
#include "graph/graph_clock.h"
#include "platform/colours.h"
#include "platform/graphics.h"

namespace {

constexpr int kFrameColour = kDarkGrey;
constexpr int kButtonColour = kRed;
constexpr int kPrinterButtonTop = 400;

// The symbol of one button: one or two texts, the "f" of the inverse function with a stroke
// through it. All of it is drawn first in black at the shadow positions, then in its colour, so
// that no shadow covers the symbol.
struct ButtonSymbol {
  struct Text {
    const char* text;
    int shadowX, shadowY;
    int x, y;
  };
  Text texts[2];  // the second unused when its text is null
  int colour;
  bool struck = false;
};

constexpr ButtonSymbol kSymbols[] = {
    {{{"<", 11, 50, 9, 48}, {"\xD9", 14, 48, 12, 46}}, kWhite},  // Enter: "<" and "┘"
    {{{"IN", 11, 89, 10, 87}}, kLightGreen},
    {{{"E", 12, 129, 10, 127}}, kLightGreen},
    {{{"S", 12, 169, 10, 167}}, kYellow},
    {{{"W", 12, 209, 10, 207}}, kYellow},
    {{{"f", 12, 250, 10, 248}}, kYellow, true},
    {{{"LE", 11, 289, 10, 287}}, kYellow},
    {{{"A", 11, 329, 10, 327}}, kYellow},
    {{{"B", 11, 369, 10, 367}}, kYellow},
    {{{"N", 628, 49, 630, 47}}, kYellow},
    {{{"Z", 628, 89, 630, 87}}, kYellow},
    {{{"T", 628, 129, 630, 127}}, kYellow},
    {{{"X", 628, 169, 630, 167}}, kYellow},
    {{{"C", 628, 209, 630, 207}}, kYellow},
    {{{"Y", 628, 249, 630, 247}}, kYellow},
    {{{"O", 628, 289, 630, 287}}, kYellow},
    {{{"J", 628, 329, 630, 327}}, kYellow},
    {{{"V", 628, 369, 630, 367}}, kYellow},
    {{{"U", 628, 409, 630, 407}}, kYellow},
    {{{"Q", 628, 449, 630, 447}}, kYellow},
};

// The tops of the buttons on the right bar below the frame-off button.
constexpr int kRightButtonTops[] = {40, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440};

// The stroke through the "f"; its shadow lies 2 pixels to the right and below.
constexpr int kStrokeLeft = 7, kStrokeRight = 12, kStrokeRow = 243;

void FilledBar(int x1, int y1, int x2, int y2, int colour) {
  SetFillStyle(kSolidFill, colour);
  Bar(x1, y1, x2, y2);
}

void OutlinedRectangle(int x1, int y1, int x2, int y2, int colour) {
  SetColor(colour);
  Rectangle(x1, y1, x2, y2);
}

void DrawCloseBox() {
  const int f = kFrameWidth;
  FilledBar(1, 1, 18, 18, kButtonColour);
  OutlinedRectangle(0, 0, f + 1, f + 1, kBlack);
  OutlinedRectangle(1, 1, f - 1, f - 1, kWhite);
  FilledBar(6, 10, 16, 13, kBlack);
  FilledBar(5, 9, 14, 11, kWhite);
}

// A raised red button: a black edge below and to the right, a white edge around the body.
void DrawLeftButton(int y0) {
  OutlinedRectangle(1, y0, 20, y0 + 20, kBlack);
  OutlinedRectangle(1, y0, 18, y0 + 18, kWhite);
  FilledBar(2, y0 + 1, 17, y0 + 17, kButtonColour);
}

void DrawRightButton(int y0) {
  const int f = kFrameWidth;
  OutlinedRectangle(640 - f, y0, 639, y0 + 20, kBlack);
  OutlinedRectangle(640 - f, y0, 639, y0 + 18, kWhite);
  FilledBar(641 - f, y0 + 1, 638, y0 + 17, kButtonColour);
}

void DrawFrameOffButton() {
  const int f = kFrameWidth;
  OutlinedRectangle(kMaxX - f, 1, kMaxX, f + 1, kBlack);
  OutlinedRectangle(kMaxX - f + 1, 1, kMaxX, f - 1, kWhite);
  FilledBar(kMaxX - f + 2, 2, kMaxX - 1, f - 2, kButtonColour);
  // The turned ">" points upwards.
  SetTextStyle(kSmallFont, kVerticalText, 5);
  SetTextJustify(kCentreText, kCentreText);
  SetColor(kBlack);
  OutTextXY(kMaxX - 14, 10, ">");
  SetColor(kWhite);
  OutTextXY(kMaxX - 12, 8, ">");
}

void DrawSymbol(const ButtonSymbol& symbol, bool shadow) {
  const int offset = shadow ? 2 : 0;
  SetColor(shadow ? kBlack : symbol.colour);
  for (const ButtonSymbol::Text& t : symbol.texts) {
    if (t.text) OutTextXY(shadow ? t.shadowX : t.x, shadow ? t.shadowY : t.y, t.text);
  }
  if (symbol.struck) Line(kStrokeLeft + offset, kStrokeRow + offset, kStrokeRight + offset, kStrokeRow + offset);
}

void DrawButtonSymbols() {
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kCentreText, kCentreText);
  for (const ButtonSymbol& symbol : kSymbols) {
    DrawSymbol(symbol, true);
    DrawSymbol(symbol, false);
  }
}

}  // namespace

void DrawFrame() {
  if (state.frameMargin != kFrameWidth) return;
  const int f = kFrameWidth;
  SetFillStyle(kSolidFill, kFrameColour);
  Bar(0, 0, kMaxX, f);
  Bar(0, 0, f, kMaxY);
  Bar(kMaxX - f + 1, 0, kMaxX, kMaxY);
  Bar(0, kMaxY - f + 1, kMaxX, kMaxY);

  SetTextStyle(kScriptFont, kHorizontalText, 1);
  SetTextJustify(kCentreText, kCentreText);
  SetColor(kBlack);
  OutTextXY(kCentreColumn + 4, 4, "Kurvino");
  SetColor(kLightCyan);
  OutTextXY(kCentreColumn + 2, 6, "Kurvino");

  DrawCloseBox();
  for (int y0 = 40; y0 <= kPrinterButtonTop; y0 += 40) DrawLeftButton(y0);
  for (int y0 : kRightButtonTops) DrawRightButton(y0);
  DrawButtonSymbols();
  DrawFrameOffButton();
  FilledBar(2, kPrinterButtonTop + 1, 17, kPrinterButtonTop + 17, kYellow);
  DrawPrinterIcon();
  // The bottom bar has just covered the clock: show it again now, not only at the next second.
  state.clockSecond = -1;
  ShowGraphClock();
}

void DrawPrinterIcon() {
  // The body, outlined in dark grey and filled light grey face by face.
  SetColor(kDarkGrey);
  MoveTo(3, 409);
  constexpr int kBody[][2] = {{14, 409}, {14, 411}, {12, 413}, {12, 415}, {5, 415},
                              {5, 413},  {3, 411},  {3, 409},  {5, 407},  {14, 407},
                              {16, 407}, {16, 409}, {14, 411}, {14, 413}, {12, 415}};
  for (const auto& point : kBody) LineTo(point[0], point[1]);
  Line(16, 407, 14, 409);
  Line(5, 413, 12, 413);
  SetFillStyle(kSolidFill, kLightGrey);
  constexpr int kFaces[][2] = {{8, 411}, {8, 414}, {5, 408}, {13, 408}, {15, 409}, {13, 413}};
  for (const auto& seed : kFaces) FloodFill(seed[0], seed[1], kDarkGrey);

  // The sheet coming out at the top.
  MoveTo(7, 408);
  constexpr int kSheet[][2] = {{6, 407},  {9, 404},  {9, 403},  {16, 403},
                               {16, 404}, {13, 407}, {13, 408}, {6, 408}};
  for (const auto& point : kSheet) LineTo(point[0], point[1]);
  SetFillStyle(kSolidFill, kWhite);
  FloodFill(11, 406, kDarkGrey);
  SetColor(kWhite);
  Line(8, 407, 11, 407);
  SetColor(kBlue);
  Line(10, 405, 13, 405);
  PutPixel(12, 410, kWhite);
}
