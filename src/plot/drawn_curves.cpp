#include "plot/drawn_curves.h"

#include <memory>
#include <utility>

namespace {

// [0] the last curve drawn, [1] the one before it. Each holds the equation tables, so they live
// on the heap.
std::unique_ptr<Curve> drawnCurves[2];
int drawnCurveCount = 0;

}  // namespace

void ForgetDrawnCurves() {
  drawnCurveCount = 0;
  state.secondCurveInPicture = false;
}

void RememberDrawnCurve(const GraphScreenState& visit) {
  drawnCurves[1] = std::move(drawnCurves[0]);
  drawnCurves[0] = std::make_unique<Curve>(CurveInHand(visit));
  if (drawnCurveCount < 2) ++drawnCurveCount;
  state.secondCurveInPicture = drawnCurveCount == 2;
}

int DrawnCurveCount() { return drawnCurveCount; }

const Curve& DrawnCurveBack(int index) { return *drawnCurves[index]; }
