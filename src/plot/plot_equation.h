// One visit of the graph screen: the curve of one equation and the commands on it.
#pragma once

#include "plot/graph_screen_state.h"

// Shows equation `equationIndex` of the given kind on the prepared picture and returns when the
// visit ends (commandKey Esc). The tables are read, never written back.
void PlotEquation(const ExponentTable& exponents, const CoefficientTable& coefficients,
                  int equationIndex, FunctionKind kind);

// The steps of a visit, in the order PlotEquation takes them:
//   StartVisit, then repeat { SetSweepBounds; Sweep; CommandLoop; AfterCommand } until Esc.
void StartVisit(GraphScreenState& visit);
// The bounds of the next sweep: the picture's width, or its height while the inverse function
// is drawn; the samples of the curve before kept for the difference quotients.
void SetSweepBounds(GraphScreenState& visit);
// Waits until a valid command arrives and carries it out; again while the command keeps waiting.
void CommandLoop(GraphScreenState& visit);
// The derivative step of Enter and the colour of the next curve.
void AfterCommand(GraphScreenState& visit);

// The colour after `colour`: 4, 7 and 11 are skipped (so is 8 after 6), and the sequence starts
// again at 1 after 15 on the dark background and after 14 on the light one.
int NextColour(int colour, bool lightBackground);
