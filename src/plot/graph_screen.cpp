#include "plot/graph_screen.h"

#include "graph/coordinates.h"
#include "graph/crosshair.h"
#include "graph/graph_axes.h"
#include "graph/graph_frame.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "plot/drawn_curves.h"
#include "plot/family_stepping.h"
#include "plot/plot_equation.h"

namespace {

// A clean picture with its coordinate system, inside the frame or over the whole screen.
void PreparePicture() {
  if (state.framePending) {
    DrawFrame();
    state.framePending = false;
  }
  SetFillStyle(kSolidFill, state.invertedPicture ? kWhite : kBlack);
  if (state.frameMargin == kFrameWidth) {
    Bar(kFrameWidth + 1, kFrameWidth + 1, kMaxX - kFrameWidth, kMaxY - kFrameWidth);
  } else {
    Bar(0, 0, kMaxX, kMaxY);
  }
  DrawAxes(state.unitLength);
  ForgetCrosshair();
  state.markLabels.clear();
  CaptureCrosshair();
  ForgetDrawnCurves();
}

// The print cut lines start outside the screen for every picture.
void ResetCutLines() {
  state.cutTop = -1;
  state.cutBottom = 481;
  state.cutRight = 641;
  state.cutLeft = -1;
}

}  // namespace

void RunGraphScreen(FunctionKind kind) {
  EquationSet& equations = state.equations;
  state.graphCount = kind == kPolynomials ? static_cast<uint8_t>(equations.equationCount) : 1;
  state.openedUnitLength = state.unitLength;
  ForgetFamilyValues();
  DrawFrame();
  // equationCount is the picture counter: during the visit of picture i it holds i.
  do {
    for (equations.equationCount = 1; equations.equationCount <= state.graphCount;
         ++equations.equationCount) {
      const int picture = equations.equationCount;
      if (!state.allInOnePicture || picture == 1) PreparePicture();
      ResetCutLines();
      PlotEquation(equations.exponents, equations.coefficients, picture, kind);
    }
    state.valueUndefined = false;
  } while (state.redrawPending);
  equations.equationCount = state.graphCount;
  HideMousePointer();
  CloseGraph();
  SetCursorShape(kCursorHidden);
}
