// One visit of the graph screen: the curve of one equation and the commands on it.
#pragma once

#include "plot/graph_screen_state.h"

// Shows equation `equationIndex` of the given kind on the prepared picture and returns when the
// visit ends (commandKey Esc). The tables are read, never written back.
void PlotEquation(const ExponentTable& exponents, const CoefficientTable& coefficients,
                  int equationIndex, FunctionKind kind);
