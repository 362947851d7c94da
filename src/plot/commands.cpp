/*
 * Turns the last key or mouse click into a command of the graph screen and carries it out. Both
 * halves read the same shared input, the key, the buttons and the pointer in state, and clicks go
 * through one region lookup that hides what the frame, the function kind or the derivative order
 * rules out. The validity check must come first, because the dispatcher does not repeat every
 * condition. Results travel back through flags: a pending redraw, the Esc or Enter key, and
 * whether the visit redraws after the command.
 */
#include "plot/commands.h"

#include "graph/command_wait.h"
#include "graph/coordinates.h"
#include "graph/graph_labels.h"
#include "platform/key_codes.h"
#include "plot/area_measurement.h"
#include "plot/curve_discussion.h"
#include "plot/family_stepping.h"
#include "plot/input_dialogs.h"
#include "plot/navigation.h"
#include "plot/printing.h"
#include "plot/tangent.h"
#include "plot/value_table.h"
#include "plot/trace.h"

namespace {

// Both bounds are exclusive: Between(40, y, 60) accepts 41 to 59, the 19 rows inside a button.
bool Between(int low, int value, int high) { return low < value && value < high; }

// The left bar holds a button every 40 rows; its click region is the 19 rows inside.
ClickRegion LeftBarRegion(int y) {
  // The index is the button's place from the top, so the order here must match the bar. Row 130
  // fails for i = 1 and 2, then 120 < 130 < 140 gives entry 3, ExtremePoints. Entry 0 only fills
  // the place the loop skips.
  constexpr ClickRegion kButtons[] = {
      ClickRegion::None,          ClickRegion::NextDerivative,   ClickRegion::Invert,
      ClickRegion::ExtremePoints, ClickRegion::FamilyParameters, ClickRegion::InflectionPoints,
      ClickRegion::InverseFunction, ClickRegion::UnitLength,     ClickRegion::Area,
      ClickRegion::Labels,        ClickRegion::Print};
  if (y < 20) return ClickRegion::CloseBox;
  for (int i = 1; i <= 10; ++i) {
    if (Between(40 * i, y, 40 * i + 20)) return kButtons[i];
  }
  return ClickRegion::None;
}

ClickRegion RightBarRegion(int y) {
  if (y < 20) return ClickRegion::FrameOff;
  if (Between(40, y, 60)) return ClickRegion::NewFunction;
  if (Between(80, y, 100)) return ClickRegion::ResetDrawingRange;
  if (Between(120, y, 140)) return ClickRegion::Antiderivative;
  if (Between(160, y, 180)) return ClickRegion::Zeros;
  if (Between(200, y, 220)) return ClickRegion::Intersections;
  if (Between(240, y, 260)) return ClickRegion::Tangent;
  if (Between(280, y, 300)) return ClickRegion::Trace;
  if (Between(320, y, 340)) return ClickRegion::ValueTable;
  if (Between(360, y, 380)) return ClickRegion::ZoomIn;
  if (Between(400, y, 420)) return ClickRegion::ZoomOut;
  if (Between(440, y, 460)) return ClickRegion::FamilyStep;
  return ClickRegion::None;
}

// The exact comparison of doubles works because the reset command assigns these same literals. One
// changed bound is enough to count as a drawing range.
bool NoDrawingRange() { return state.xRangeMin == -1000.0 && state.xRangeMax == 1000.0; }

bool OffersDerivedCurves(FunctionKind kind) {
  return kind == kGeneralFunction && state.derivativeOrder == 0;
}

// The region is looked up afresh from the present state, so a change of frame or kind alters the
// answer at once.
bool Clicked(ClickRegion region, const GraphScreenState& visit) {
  return state.lastButtons == 1 && RegionAt(state.mouse.x, state.mouse.y, visit.kind) == region;
}

bool KeyOrClick(char key, ClickRegion region, const GraphScreenState& visit) {
  return state.commandKey == key || Clicked(region, visit);
}

// Esc ends the visit, and the pending flag tells this end from the close box, which sends Esc with
// the flag cleared.
void Rebuild() {
  state.redrawPending = true;
  state.commandKey = kKeyEsc;
}

}  // namespace

ClickRegion RegionAt(int x, int y, FunctionKind kind) {
  // The picture is tested before the frame, so it can be clicked with or without the bars.
  if (Between(40, x, kMaxX - 35) && Between(35, y, kMaxY - 35)) return ClickRegion::Picture;
  if (state.frameMargin != kFrameWidth) return y < 10 ? ClickRegion::FrameAgain : ClickRegion::None;
  ClickRegion region = ClickRegion::None;
  if (x < 20) {
    region = LeftBarRegion(y);
  } else if (x > kMaxX - 20 && y < 20) {
    region = ClickRegion::FrameOff;
  } else if (x > 620) {
    region = RightBarRegion(y);
  }
  // A region withdrawn here is no click for the validity check or the dispatcher, so neither needs
  // a test of its own for it.
  switch (region) {
    case ClickRegion::FamilyParameters:
    case ClickRegion::FamilyStep:
    case ClickRegion::NewFunction:
      return kind == kGeneralFunction ? region : ClickRegion::None;
    case ClickRegion::InverseFunction:
    case ClickRegion::Antiderivative:
      return OffersDerivedCurves(kind) ? region : ClickRegion::None;
    case ClickRegion::Intersections:
      // Greyed while the picture holds one curve; the key still answers why.
      return state.secondCurveInPicture ? region : ClickRegion::None;
    default:
      return region;
  }
}

bool IsValidCommand(const GraphScreenState& visit) {
  const char key = state.commandKey;
  const bool candidate =
      IsCommandKey(key) ||
      (state.lastButtons == 1 && RegionAt(state.mouse.x, state.mouse.y, visit.kind) != ClickRegion::None);
  if (!candidate) return false;
  const bool general = visit.kind == kGeneralFunction;
  // Only the keys need refusing here, since RegionAt already drops the matching clicks.
  if ((key == 'F' || key == 'T') && !OffersDerivedCurves(visit.kind)) return false;
  if ((key == 'S' || key == 'Q') && !general) return false;
  if (key == 'O' && state.frameMargin != kFrameWidth) return false;  // no status bar to trace in
  if ((key == 'N' || Clicked(ClickRegion::NewFunction, visit)) && !general) return false;
  // The click is tested too, because RegionAt knows nothing of the drawing range.
  if ((key == 'Z' || Clicked(ClickRegion::ResetDrawingRange, visit)) && NoDrawingRange()) return false;
  // Printing needs the light picture without its frame, as command D leaves it, and a cut
  // rectangle at least one pixel wide and high.
  if (key == 'R' && !(state.frameMargin == 0 && state.invertedPicture &&
                      state.cutRight > state.cutLeft && state.cutBottom > state.cutTop)) {
    return false;
  }
  return true;
}

void DispatchCommand(GraphScreenState& visit) {
  const char key = state.commandKey;
  // The first match wins, so a click into the picture or the close box outranks a key that came
  // with it. The offsets count from the centre: a click 50 columns right of it stores 50.
  if (Clicked(ClickRegion::Picture, visit)) {
    // The clicked point becomes the origin.
    state.originOffsetX = static_cast<int16_t>(state.mouse.x - kCentreColumn);
    state.originOffsetY = static_cast<int16_t>(state.mouse.y - kCentreRow);
    Rebuild();
  } else if (Clicked(ClickRegion::CloseBox, visit)) {
    state.redrawPending = false;
    state.commandKey = kKeyEsc;
  } else if (KeyOrClick('+', ClickRegion::NextDerivative, visit)) {
    // Only the key sets the flag; a click on the button takes the same Enter path without it.
    if (key == '+') state.plusCommand = true;
    state.commandKey = kKeyEnter;
  } else if (state.lastButtons == 2) {
    state.originOffsetX = 0;
    state.originOffsetY = 0;
    state.redrawPending = true;
  } else if (KeyOrClick('I', ClickRegion::Invert, visit)) {
    state.invertedPicture = !state.invertedPicture;
    Rebuild();
  } else if (KeyOrClick('^', ClickRegion::FrameOff, visit)) {
    state.frameMargin = 0;
    Rebuild();
  } else if (KeyOrClick(' ', ClickRegion::FrameAgain, visit)) {
    state.framePending = true;
    state.frameMargin = kFrameWidth;
    Rebuild();
  } else if (KeyOrClick('F', ClickRegion::InverseFunction, visit) && OffersDerivedCurves(visit.kind)) {
    // While this is set, DiscussDrawnCurve returns early, so the inverse is neither recorded as a
    // drawn curve nor marked.
    state.inverseShown = true;
  } else if (KeyOrClick('W', ClickRegion::InflectionPoints, visit)) {
    state.showInflectionPoints = !state.showInflectionPoints;
    Rebuild();
  } else if (KeyOrClick('E', ClickRegion::ExtremePoints, visit)) {
    state.showExtremePoints = !state.showExtremePoints;
    Rebuild();
  } else if (KeyOrClick('S', ClickRegion::FamilyParameters, visit) && visit.kind == kGeneralFunction) {
    AskFamilyParameters(visit);
  } else if (KeyOrClick('L', ClickRegion::UnitLength, visit)) {
    // Rebuild runs before the dialog, so anything the dialog does to the key or the pending flag
    // has the last word.
    Rebuild();
    AskUnitLength(visit);
  } else if (KeyOrClick('D', ClickRegion::Print, visit)) {
    Rebuild();
    state.invertedPicture = true;
    state.frameMargin = 0;
    PreparePrinting();
  } else if (KeyOrClick('A', ClickRegion::Area, visit)) {
    AreaCommand(visit);
    // The red dots exist only as pixels on the screen, and a redraw would wipe them out.
    visit.redrawAfterCommand = false;
  } else if (KeyOrClick('B', ClickRegion::Labels, visit)) {
    LabelGraphs();
    visit.redrawAfterCommand = false;
  } else if (KeyOrClick('N', ClickRegion::NewFunction, visit)) {
    AskNewFunction(visit);
    visit.redrawAfterCommand = true;
  } else if (KeyOrClick('Z', ClickRegion::ResetDrawingRange, visit)) {
    state.xRangeMin = -1000.0;
    state.xRangeMax = 1000.0;
    // Back at order 0, a general function offers its inverse and antiderivative again.
    state.derivativeOrder = 0;
  } else if (key == 'R') {
    PrintFrame();
    visit.redrawAfterCommand = false;
  } else if (KeyOrClick('T', ClickRegion::Antiderivative, visit)) {
    visit.antiderivativePass = true;
  } else if (KeyOrClick('X', ClickRegion::Zeros, visit)) {
    // The marks are drawn after a sweep, so switching them on or off takes a fresh picture.
    state.showZeros = !state.showZeros;
    Rebuild();
  } else if (KeyOrClick('C', ClickRegion::Intersections, visit)) {
    // With fewer than two curves drawn this only shows a message; otherwise the marks go onto the
    // standing picture.
    MarkIntersections(visit);
    visit.redrawAfterCommand = false;
  } else if (KeyOrClick('Y', ClickRegion::Tangent, visit)) {
    TangentCommand(visit);
    visit.redrawAfterCommand = false;
  } else if (KeyOrClick('J', ClickRegion::ValueTable, visit)) {
    ValueTableCommand(visit);
    visit.redrawAfterCommand = false;
  } else if (KeyOrClick('V', ClickRegion::ZoomIn, visit)) {
    Zoom(visit, true);
  } else if (KeyOrClick('U', ClickRegion::ZoomOut, visit)) {
    Zoom(visit, false);
  } else if (key == 'H' || key == 'K' || key == 'M' || key == 'P') {
    Pan(visit, key);
  } else if (key == 'G') {
    GoHome(visit);
  } else if (KeyOrClick('O', ClickRegion::Trace, visit)) {
    TraceCurve(visit);
  } else if (KeyOrClick('Q', ClickRegion::FamilyStep, visit) && visit.kind == kGeneralFunction) {
    StepFamily(visit);
  }
  // Anything else is Enter, which the derivative step follows, or Esc, which ends the visit.
}
