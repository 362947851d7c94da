// The graph screen: frame, coordinate system and the visits of the equations.
#pragma once

#include "state/program_state.h"

// Runs the graph screen for the equations of `kind`; returns in text mode with the cursor hidden.
void RunGraphScreen(FunctionKind kind);
