// The graph screen's questions: new family parameter values ("S"), a new function with its
// drawing range ("N"), a new unit length ("L").
#pragma once

#include "plot/graph_screen_state.h"

// Each sets visit.redrawAfterCommand as the command needs; "S" and "N" restore the picture under
// their box.
void AskFamilyParameters(GraphScreenState& visit);
void AskNewFunction(GraphScreenState& visit);
void AskUnitLength(GraphScreenState& visit);
