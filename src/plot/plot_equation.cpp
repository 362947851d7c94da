// One visit: the curve of one equation drawn by a sweep across the picture, then the wait for a
// command, and depending on the command another sweep over the same picture in the next colour,
// more waiting, or the end of the visit.
#include "plot/plot_equation.h"

#include <algorithm>
#include <memory>

#include "graph/command_bar.h"
#include "graph/command_wait.h"
#include "graph/coordinates.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/mouse.h"
#include "plot/commands.h"
#include "plot/curve_discussion.h"
#include "plot/derivatives.h"
#include "plot/function_values.h"
#include "plot/sweep.h"

namespace {

// The command key while nothing has been asked: no command.
constexpr char kNoCommand = kNoKey;

// The first member of the derivative chain of each standard function.
int16_t FirstChainMember(StandardFunction function) {
  switch (function) {
    case 1: return 1;   // Sinus
    case 2: return 2;   // Cosinus
    case 3: return 11;  // Tangens
    case 4: return 10;  // Exponential
    case 5: return 5;   // nat. Log.
    default: return 1;
  }
}

}  // namespace

int NextColour(int colour, bool lightBackground) {
  int k = colour + 1;
  if (k == kRed || k == kLightGrey || k == kDarkGrey || k == kLightCyan) {
    ++k;
  } else if ((lightBackground && k % 15 == 0) || (!lightBackground && k % 16 == 0) || k > kWhite) {
    // Past the palette's last colour the sequence starts again too, so that a first colour of 15
    // on the light background never runs into numbers the screen has no colour for.
    k = kBlue;
  }
  return k;
}

void StartVisit(GraphScreenState& visit) {
  const int u = state.unitLength;
  state.derivativeOrder = 0;
  if (visit.kind != kGeneralFunction) visit.evalError = 0;
  state.shownCursorX.clear();
  state.shownCursorY.clear();
  if (visit.kind == kGeneralFunction) {
    visit.stepDivisor = 3.0 * u;
  } else if ((visit.kind == kPolynomials || visit.kind == kRationalFunction) &&
             state.showInflectionPoints) {
    visit.stepDivisor = 5.0 * u;
  } else {
    visit.stepDivisor = u;
  }
  visit.xHistory.fill(0.0);
  visit.yHistory.fill(0.0);
  visit.rationalSteps = 1;
  visit.holdUndefined = 0;
  // All 100 rows of a rational function, nine of a polynomial, as far as any is in use.
  visit.termCount = TermRowsInUse(visit, visit.kind == kRationalFunction ? kTermCount : 9);
  if (visit.kind == kStandardFunction) visit.chainIndex = FirstChainMember(state.standardFunction);
  if (!state.allInOnePicture || visit.equationIndex == 1) state.graphColour = state.firstGraphColour;
  if (visit.kind == kPolynomials) visit.denominator = 1.0;
  state.commandKey = kNoCommand;
  visit.antiderivativePass = false;
  visit.backward = false;
}

void SetSweepBounds(GraphScreenState& visit) {
  const int f = state.frameMargin;
  const double u = state.unitLength;
  if (state.inverseShown && state.derivativeOrder == 0 && visit.kind == kGeneralFunction) {
    // The x values become screen rows: the sweep covers the picture's height.
    visit.xStart = -(kCentreRow - state.originOffsetY - f - 1) / u;
    visit.xEnd = (kCentreRow + state.originOffsetY - f - 1) / u;
  } else {
    visit.xStart = -(kCentreColumn + state.originOffsetX - f - 1) / u;
    visit.xEnd = (kCentreColumn - state.originOffsetX - f - 1) / u;
  }
  visit.sampleIndex = 1;
  // From the fifth derivative on the samples are no longer passed on, so the fourth is drawn
  // again.
  if (visit.kind == kGeneralFunction && state.derivativeOrder < 5) {
    state.previousCurve = state.currentCurve;
  }
  visit.x = visit.xStart;
  visit.previousColumn = 0;
  state.commandKey = kNoCommand;
  state.valueUndefined = false;
}

void CommandLoop(GraphScreenState& visit) {
  do {
    visit.redrawAfterCommand = true;
    visit.antiderivativePass = false;
    ShowMousePointer();
    do {
      SetCommandBarLook(true);
      WaitForCommand(state.commandKey);
      SetCommandBarLook(false);
      ShowMousePointer();
      if (IsCommandKey(state.commandKey)) {
        state.redrawPending = false;
      } else if (state.mouse.buttons == 2) {
        state.commandKey = kKeyEsc;
      }
      state.lastButtons = state.mouse.buttons;
      WaitRelease(state.mouse);
      // Every command finds the picture without the crosshair; the next wait draws it again.
      if (state.crosshairDrawn) {
        HideMousePointer();
        EraseCrosshair();
        ShowMousePointer();
      }
      if (state.frameMargin == kFrameWidth) ClearStatusMessage();
    } while (!IsValidCommand(visit));
    HideMousePointer();
    state.plusCommand = false;
    state.inverseShown = false;
    DispatchCommand(visit);
  } while (!visit.redrawAfterCommand);
}

void AfterCommand(GraphScreenState& visit) {
  if (!state.allInOnePicture && state.commandKey == kKeyEnter) {
    ++state.derivativeOrder;
    switch (visit.kind) {
      case kPolynomials:
        DerivePolynomial(visit);
        break;
      case kRationalFunction:
        // At most nine quotient-rule steps a visit; the term lists grow fast.
        if (visit.rationalSteps < 10) {
          DeriveRational(visit);
          visit.termCount = TermRowsInUse(visit, kTermCount);  // the quotient rule adds rows
          ++visit.rationalSteps;
        }
        break;
      case kStandardFunction:
        NextChainMember(visit);
        break;
      default:
        break;  // a general expression is differentiated from its samples by the next sweep
    }
  }
  state.graphColour = static_cast<int16_t>(NextColour(state.graphColour, state.invertedPicture));
}

void PlotEquation(const ExponentTable& exponents, const CoefficientTable& coefficients,
                  int equationIndex, FunctionKind kind) {
  auto visit = std::make_unique<GraphScreenState>();
  std::copy(&exponents[0][0], &exponents[0][0] + sizeof(ExponentTable) / sizeof(int16_t),
            &visit->exponents[0][0]);
  std::copy(&coefficients[0][0], &coefficients[0][0] + sizeof(CoefficientTable) / sizeof(double),
            &visit->coefficients[0][0]);
  visit->kind = kind;
  visit->equationIndex = static_cast<int16_t>(equationIndex);
  StartVisit(*visit);
  do {
    SetSweepBounds(*visit);
    visit->formulaDrawn = !state.inverseShown && !visit->antiderivativePass;
    Sweep(*visit);
    DiscussDrawnCurve(*visit);
    CommandLoop(*visit);
    AfterCommand(*visit);
  } while (state.commandKey != kKeyEsc);
  // The command loop hid the pointer for the last command; the visit ends with it shown, as the
  // wait had it, so the screen that follows finds the driver's count as it was.
  ShowMousePointer();
}
