// The derivative steps taken on Enter: symbolic for polynomials and rational functions, the next
// member of the chain for the standard functions.
#pragma once

#include "plot/graph_screen_state.h"

// Term rows 1..9 of equation visit.equationIndex: coefficient times exponent, exponent minus 1.
void DerivePolynomial(GraphScreenState& visit);
// The quotient rule on equation 1 over equation 2; left unchanged when a new list would need
// more than 100 terms.
void DeriveRational(GraphScreenState& visit);
// sin, cos, -sin, -cos round again; ln x down to -6/x^4; e^x stays; tan x to 2 sin x / cos^3 x.
void NextChainMember(GraphScreenState& visit);
