#include "plot/family_stepping.h"

#include <string>

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/number_text.h"
#include "platform/graphics.h"

namespace {

// The width of the status bar's message area, between the clock and the pointer position.
constexpr int kMessageWidth = 350;

void ShowFamilyValues() {
  if (state.frameMargin != kFrameWidth) return;
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  // As many values as the area holds, in alphabetical order.
  std::string text;
  for (int letter = 0; letter < 26; ++letter) {
    if (!state.parameters.used[letter]) continue;
    std::string next = text.empty() ? "" : text + "  ";
    next += std::string(1, static_cast<char>('A' + letter)) + " = " +
            FixedDecimals(state.parameters.values[letter], 2);
    if (TextWidth(next) > kMessageWidth) break;
    text = next;
  }
  ShowStatusMessage(text);
}

}  // namespace

void ForgetFamilyValues() { state.familySteps = {}; }

void NoteFamilyValues() {
  for (int letter = 0; letter < 26; ++letter) {
    if (!state.parameters.used[letter]) continue;
    ProgramState::FamilyStep& family = state.familySteps[letter];
    const double value = state.parameters.values[letter];
    family.step = family.valuesSet > 0 ? value - family.start : 1.0;
    family.start = value;
    family.steps = 0;
    ++family.valuesSet;
  }
}

void StepFamily(GraphScreenState& visit) {
  for (int letter = 0; letter < 26; ++letter) {
    if (!state.parameters.used[letter]) continue;
    ProgramState::FamilyStep& family = state.familySteps[letter];
    // Nothing set by "S" yet: the steps go on from the value the parameter has, by 1.
    if (family.valuesSet == 0 && family.steps == 0) {
      family.start = state.parameters.values[letter];
      family.step = 1.0;
    }
    ++family.steps;
    state.parameters.values[letter] = family.start + family.steps * family.step;
  }
  state.derivativeOrder = 0;
  visit.redrawAfterCommand = true;
  ShowFamilyValues();
}
