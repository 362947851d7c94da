// The steps of "Q": from the last value set by "S" by the step between the last two, by 1 while
// only one (or none) was set, and exactly start + k * step however many steps are taken.
#include <gtest/gtest.h>

#include <vector>

#include "plot/family_stepping.h"
#include "plot/graph_screen_state.h"
#include "state/program_state.h"

namespace {

TEST(FamilyStepping, GoesOnFromTheLastValuesSetByS) {
  const struct {
    const char* name;
    std::vector<double> setByS;  // the values "S" set one after the other
    double before;               // the value before any "S"
    std::vector<double> steps;   // what each "Q" gives
  } cases[] = {
      {"two values", {1.0, 2.0}, 5.0, {3.0, 4.0, 5.0}},
      {"a step of a half", {1.0, 1.5}, 0.0, {2.0, 2.5}},
      {"the last two count", {1.0, 4.0, 2.0}, 0.0, {0.0, -2.0}},
      {"one value: by 1", {-3.0}, 0.0, {-2.0, -1.0}},
      {"none: by 1 from the value", {}, 0.25, {1.25, 2.25}},
      {"the same value twice: no step", {2.0, 2.0}, 0.0, {2.0, 2.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state = ProgramState{};
    state.frameMargin = 0;  // no status bar to draw
    state.parameters.used[0] = true;
    state.parameters.values[0] = c.before;
    ForgetFamilyValues();
    for (double value : c.setByS) {
      state.parameters.values[0] = value;
      NoteFamilyValues();
    }
    GraphScreenState visit;
    state.derivativeOrder = 2;
    for (double expected : c.steps) {
      visit.redrawAfterCommand = false;
      StepFamily(visit);
      EXPECT_EQ(state.parameters.values[0], expected);
      EXPECT_EQ(state.derivativeOrder, 0);
      EXPECT_TRUE(visit.redrawAfterCommand);
    }
  }
}

// A thousand steps of 0.1 land on start + 1000 * 0.1, not on a sum of a thousand roundings;
// parameters not in use keep their values.
TEST(FamilyStepping, ManyStepsDoNotDrift) {
  state = ProgramState{};
  state.frameMargin = 0;
  state.parameters.used[1] = true;
  state.parameters.values[2] = 7.0;
  for (double value : {0.1, 0.2}) {
    state.parameters.values[1] = value;
    NoteFamilyValues();
  }
  const double step = 0.2 - 0.1;
  GraphScreenState visit;
  for (int k = 1; k <= 1000; ++k) StepFamily(visit);
  EXPECT_EQ(state.parameters.values[1], 0.2 + 1000 * step);
  EXPECT_EQ(state.parameters.values[2], 7.0);
}

}  // namespace
