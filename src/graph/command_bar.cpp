#include "graph/command_bar.h"

#include <iterator>

#include "graph/command_wait.h"
#include "graph/coordinates.h"
#include "graph/graph_frame.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/mouse.h"
#include "state/program_state.h"

namespace {

constexpr int kGreyedColour = kLightGrey;
constexpr int kNoRangeMin = -1000, kNoRangeMax = 1000;

// The help texts of the buttons, top to bottom, one per 40 rows; code page 437.
constexpr const char* kLeftBarHelp[] = {
    "Graphikbild schlie\xE1" "en <Esc>",
    "n\x84" "chste Ableitung zeichnen <return>",
    "Graphikbild invertieren <I>",
    "Extrempunkte zeichnen <E>",
    "Scharparameter eingeben <S>",
    "Wendepunkte zeichnen <W>",
    "Umkehrfunktion zeichnen <F>",
    "neue L\x84ngeneinheit eingeben <L>",
    "Fl\x84" "cheninhalte berechnen <A>",
    "Graphen beschriften <B>",
    "Drucken vorbereiten <D>",
};
constexpr const char* kRightBarHelp[] = {
    "Bild ohne Rahmen zeichnen < >",
    "neue Funktion eingeben <N>",
    "Zeichnungsbereich aufheben <Z>",
    "Stammfunktion zeichnen <T>",
    "Nullstellen zeichnen <X>",
    "Schnittpunkte zeichnen <C>",
    "Tangente zeichnen <Y>",
    "Kurve verfolgen <O>",
    "Wertetabelle zeigen <J>",
    "Bild vergr\x94\xE1" "ern <V>",
    "Bild verkleinern <U>",
    "n\x84" "chste Scharkurve zeichnen <Q>",
};
constexpr int kHelpX = 150, kHelpY = 469, kHelpRight = 500;

// A string of at most n characters, as the display fields hold.
std::string Clipped(std::string text, size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

// The help text of the button at (x, y), null off the buttons and between them.
const char* HelpAt(int x, int y) {
  const int r = y / 20;
  if (r % 2 != 0) return nullptr;
  const size_t button = static_cast<size_t>(r / 2);
  if (x < 20 && button < std::size(kLeftBarHelp)) return kLeftBarHelp[button];
  if (x > 620 && button < std::size(kRightBarHelp)) return kRightBarHelp[button];
  return nullptr;
}

bool GeneralExpression() { return state.equations.kind == kGeneralFunction; }

bool NoDrawingRange() { return state.xRangeMin == kNoRangeMin && state.xRangeMax == kNoRangeMax; }

// The pointer is inside the picture, where the command wait keeps it hidden already.
bool PointerOverPicture() {
  const MouseState& m = state.mouse;
  return 40 < m.x && m.x < 604 && 35 < m.y && m.y < 443;
}

// A second hide in the same step would outlast the one show of the next step, and the pointer
// would stay lost.
void HideOnceNearCurve() {
  if (state.pointerHiddenNearCurve) return;
  HideMousePointer();
  state.pointerHiddenNearCurve = true;
}

}  // namespace

void SetCommandBarLook(bool active) {
  if (state.frameMargin != kFrameWidth) return;
  HideMousePointer();
  const int k1 = active ? kWhite : kGreyedColour;
  const int k2 = active ? kYellow : kGreyedColour;
  // The bright stroke of the close box's minus sign.
  SetFillStyle(kSolidFill, k1);
  Bar(5, 9, 14, 11);

  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kCentreText, kCentreText);
  SetColor(k1);
  OutTextXY(9, 48, "<");
  OutTextXY(12, 46, "\xD9");  // ┘
  SetTextStyle(kSmallFont, kVerticalText, 5);
  OutTextXY(kMaxX - 12, 8, ">");

  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetColor(active ? kLightGreen : kGreyedColour);
  OutTextXY(10, 87, "IN");
  OutTextXY(10, 127, "E");

  SetColor(k2);
  OutTextXY(10, 207, "W");
  if (NoParameterUsed() || !GeneralExpression()) SetColor(kGreyedColour);
  OutTextXY(10, 167, "S");
  OutTextXY(630, 447, "Q");  // the next family member: offered where "S" is

  SetColor(k2);
  OutTextXY(10, 287, "LE");
  OutTextXY(10, 327, "A");
  OutTextXY(10, 367, "B");
  OutTextXY(630, 287, "O");
  OutTextXY(630, 367, "V");
  OutTextXY(630, 407, "U");
  if (NoDrawingRange()) SetColor(kGreyedColour);
  OutTextXY(630, 87, "Z");

  SetColor(k2);
  if (!GeneralExpression()) SetColor(kGreyedColour);
  OutTextXY(630, 47, "N");
  if (!GeneralExpression() || state.derivativeOrder > 0) SetColor(kGreyedColour);
  OutTextXY(10, 248, "f");
  Line(7, 243, 12, 243);
  OutTextXY(630, 127, "T");

  SetColor(k2);
  OutTextXY(630, 167, "X");
  OutTextXY(630, 247, "Y");
  OutTextXY(630, 327, "J");
  if (!state.secondCurveInPicture) SetColor(kGreyedColour);
  OutTextXY(630, 207, "C");

  SetFillStyle(kSolidFill, k2);
  Bar(2, 401, 17, 417);
  DrawPrinterIcon();
  ShowMousePointer();
}

void ShowCommandHelp(int x, int y) {
  // A message must go before the help: it would show through the text.
  if (state.statusMessageShown) {
    if (x == state.statusMessageX && y == state.statusMessageY) return;
    ClearStatusMessage();
  }
  SetColor(kYellow);
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kLeftText, kCentreText);
  const char* help = HelpAt(x, y);
  // The pointer may go from one button straight onto another, without the gap between them that
  // clears the area: the other button's help goes first, or the two texts run into each other.
  if (!help || (state.shownHelp && help != state.shownHelp)) ClearStatusMessage();
  if (!help) return;
  OutTextXY(kHelpX, kHelpY, help);
  // The symbol of the frame-off button, turned, between the two angle brackets.
  if (help == kRightBarHelp[0]) {
    SetTextStyle(kSmallFont, kVerticalText, 5);
    OutTextXY(354, 467, ">");
  }
  state.shownHelp = help;
}

void ShowStatusMessage(const std::string& text) {
  if (state.frameMargin != kFrameWidth) return;
  ClearStatusMessage();
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kLeftText, kCentreText);
  SetColor(kWhite);
  OutTextXY(kHelpX, kHelpY, text);
  state.statusMessageShown = true;
  state.statusMessageX = state.mouse.x;
  state.statusMessageY = state.mouse.y;
}

void ClearStatusMessage() {
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(kHelpX, 462, kHelpRight, 480);
  state.statusMessageShown = false;
  state.shownHelp = nullptr;
}

void ShowPointerPosition(std::string& shownX, std::string& shownY) {
  if (state.frameMargin != kFrameWidth) return;
  // Emptied texts ask for the display afresh, whatever it was worked out from.
  const ProgramState::PositionSource source{state.mouse.x, state.mouse.y, state.originOffsetX,
                                            state.originOffsetY, state.unitLength};
  if (!shownX.empty() && !shownY.empty() && source == state.shownCursorSource) return;
  state.shownCursorSource = source;
  const std::string sx = Clipped(FixedDecimals(WorldXOfColumn(state.mouse.x), 2), 10);
  const std::string sy = Clipped(FixedDecimals(WorldYOfRow(state.mouse.y), 2), 10);
  if (sx == shownX && sy == shownY) return;
  // From the row below the status bar's top: row 460 carries the bottom edge of the right bar's
  // last button, which reaches into the status bar.
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(550, 461, 640, 480);
  SetColor(kWhite);
  SetTextStyle(kSmallFont, kHorizontalText, 4);
  SetTextJustify(kCentreText, kCentreText);
  OutTextXY(600, 470, Clipped("[" + sx + "|" + sy + "]", 20));
  shownX = sx;
  shownY = sy;
}

void MoveCutLine(char code) {
  // Over the picture the command wait has hidden the pointer already; elsewhere it is hidden for
  // the drawing only, so that it stays visible over the edges.
  const bool hide = !PointerOverPicture();
  if (hide) HideMousePointer();
  SetColor(kWhite);
  switch (code) {
    case kScanUp:
      --state.cutBottom;
      Line(0, state.cutBottom, 640, state.cutBottom);
      break;
    case kScanDown:
      ++state.cutTop;
      Line(0, state.cutTop, 640, state.cutTop);
      break;
    case kScanLeft:
      --state.cutRight;
      Line(state.cutRight, 0, state.cutRight, 480);
      break;
    case kScanRight:
      ++state.cutLeft;
      Line(state.cutLeft, 0, state.cutLeft, 480);
      break;
    default:
      break;
  }
  if (hide) ShowMousePointer();
}

void HideMouseNearX(double x) {
  MouseCall(state.mouse);
  const double lo = static_cast<double>(state.mouse.x - OriginColumn() - 30) / state.unitLength;
  const double hi = static_cast<double>(state.mouse.x - OriginColumn() + 30) / state.unitLength;
  if (lo < x && x < hi) HideOnceNearCurve();
}

void HideMouseNearY(double y) {
  MouseCall(state.mouse);
  const double lo = static_cast<double>(state.mouse.y - OriginRow() - 30) / state.unitLength;
  const double hi = static_cast<double>(state.mouse.y - OriginRow() + 30) / state.unitLength;
  if (lo < -y && -y < hi) HideOnceNearCurve();
}

void ShowMouseAfterCurveStep() {
  ShowMousePointer();
  state.pointerHiddenNearCurve = false;
}
