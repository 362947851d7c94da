// "Q": the next member of a curve family, one step further than the last values set by "S".
#pragma once

#include "plot/graph_screen_state.h"

// Forgets the values set by "S" so far (a new graph screen, a new function).
void ForgetFamilyValues();

// "S" has set new values: each parameter in use starts its steps from there.
void NoteFamilyValues();

// Every parameter in use goes on by the step between its last two values set by "S" (by 1 when
// only one was set, or none), as start + k * step so that many steps do not drift. The member is
// drawn in the next colour at derivative order 0; the status bar shows the values.
void StepFamily(GraphScreenState& visit);
