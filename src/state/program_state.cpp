/*
 * Defines the single state record, gives part of it start-up values and answers whether its
 * equation set counts as empty.
 */
#include "state/program_state.h"

#include "platform/colours.h"
#include "platform/speaker.h"

ProgramState state;

// Fields not assigned here, such as the equations and the family parameters, keep what they hold.
// StopTone acts on the speaker as well, so a sounding tone ends here.
void ResetDefaults() {
  state.invertedPicture = false;
  state.valueUndefined = false;
  state.frameMargin = 20;
  state.framePending = false;
  StopTone();
  state.drive = "a:";
  state.showExtremePoints = false;
  state.drawItemsEnabled = false;
  state.unitLength = 30;
  state.equationsShown = false;
  state.redrawPending = false;
  state.firstGraphColour = kBlue;
  state.graphColour = kBlue;
  state.crossImagesPending = true;
  state.crosshairShown = false;
  state.showInflectionPoints = false;
  state.showZeros = false;
  state.secondCurveInPicture = false;
  state.integralShading = false;
  state.plusCommand = false;
  state.inverseShown = false;
  state.xRangeMin = -1000.0;
  state.xRangeMax = 1000.0;
}

bool EquationSetIsEmpty() {
  const EquationSet& set = state.equations;
  return set.coefficients[1][1] == 0.0 && set.kind != kGeneralFunction &&
         set.kind != kStandardFunction;
}
