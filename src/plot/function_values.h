// The value of the curve at the sample in hand, by kind of equation and derivative order.
#pragma once

#include "plot/graph_screen_state.h"

// Sets visit.y (and possibly valueUndefined) for visit.x: the antiderivative pass, the general
// expression or its difference quotient, the standard-function chain, or the polynomials.
void EvaluateSample(GraphScreenState& visit);

void EvaluatePolynomials(GraphScreenState& visit);
void EvaluateStandard(GraphScreenState& visit);
void EvaluateGeneralSample(GraphScreenState& visit);
void DifferenceQuotient(GraphScreenState& visit);
