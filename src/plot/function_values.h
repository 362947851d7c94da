// The value of the curve at the sample in hand, by kind of equation and derivative order.
#pragma once

#include "plot/graph_screen_state.h"

// Sets visit.y (and possibly valueUndefined) for visit.x: the antiderivative pass, the general
// expression or its difference quotient, the standard-function chain, or the polynomials.
void EvaluateSample(GraphScreenState& visit);

// Kinds 'g' and 'b': the term rows the evaluation reads, 1 up to the last row at most limit whose
// coefficient is not 0, in equation visit.equationIndex and for 'b' in equation 2 as well; a row
// after it would add nothing to the sums. The value for termCount.
int16_t TermRowsInUse(const GraphScreenState& visit, int limit);

// Kinds 'g' and 'b': equation visit.equationIndex (over equation 2 for 'b') from its term rows
// 1..termCount. A value that is no finite number sets valueUndefined and keeps y; a denominator of
// exactly 0 keeps y as well.
void EvaluatePolynomials(GraphScreenState& visit);
// Kind 's': member visit.chainIndex of the chain; ln x and its derivatives only for x > 0.
void EvaluateStandard(GraphScreenState& visit);
// Kind 'a' at order 0: the expression with the parameters in use, stored in currentCurve
// (kMissingSample where it fails); the first good sample after a gap still counts as undefined.
void EvaluateGeneralSample(GraphScreenState& visit);
// Kind 'a' from order 1: the central difference of the neighbouring samples of previousCurve.
void DifferenceQuotient(GraphScreenState& visit);
