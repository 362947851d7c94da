#include "plot/navigation.h"

#include <algorithm>
#include <cmath>

#include "graph/coordinates.h"
#include "platform/key_codes.h"
#include "platform/speaker.h"

namespace {

constexpr int kPanStep = 40;
// The unit lengths the unit-length dialog takes.
constexpr int kSmallestUnit = 1, kLargestUnit = 3000;
// The origin stays where a click into the picture could put it: 40 < x < 604, 35 < y < 444.
constexpr int kLowestOffsetX = 41 - kCentreColumn, kHighestOffsetX = 603 - kCentreColumn;
constexpr int kLowestOffsetY = 36 - kCentreRow, kHighestOffsetY = 443 - kCentreRow;

// A change of the view ends the visit and builds the screen again; no change keeps it waiting.
void RebuildIf(GraphScreenState& visit, bool changed) {
  if (!changed) {
    visit.redrawAfterCommand = false;
    return;
  }
  state.redrawPending = true;
  state.commandKey = kKeyEsc;
}

}  // namespace

void Zoom(GraphScreenState& visit, bool enlarge) {
  // nearbyint rounds halves to the even neighbour, as the unit-length dialog does.
  const double unit = enlarge ? 2.0 * state.unitLength : std::nearbyint(state.unitLength / 2.0);
  if (unit < kSmallestUnit || unit > kLargestUnit) {
    Beep();
    visit.redrawAfterCommand = false;
    return;
  }
  state.unitLength = static_cast<int16_t>(unit);
  RebuildIf(visit, true);
}

void Pan(GraphScreenState& visit, char arrow) {
  int x = state.originOffsetX, y = state.originOffsetY;
  // The arrow's scan code is the code of its letter.
  switch (arrow) {
    case kScanUp: y += kPanStep; break;  // the view up: the origin down
    case kScanDown: y -= kPanStep; break;
    case kScanLeft: x += kPanStep; break;  // the view left: the origin right
    case kScanRight: x -= kPanStep; break;
    default: break;
  }
  x = std::clamp(x, kLowestOffsetX, kHighestOffsetX);
  y = std::clamp(y, kLowestOffsetY, kHighestOffsetY);
  const bool changed = x != state.originOffsetX || y != state.originOffsetY;
  state.originOffsetX = static_cast<int16_t>(x);
  state.originOffsetY = static_cast<int16_t>(y);
  RebuildIf(visit, changed);
}

void GoHome(GraphScreenState& visit) {
  const bool changed = state.originOffsetX != 0 || state.originOffsetY != 0 ||
                       state.unitLength != state.openedUnitLength;
  state.originOffsetX = 0;
  state.originOffsetY = 0;
  state.unitLength = state.openedUnitLength;
  RebuildIf(visit, changed);
}
