#include "plot/function_values.h"

// Placeholder until the real body lands; nothing of it is final.
void EvaluateSample(GraphScreenState& visit) { EvaluatePolynomials(visit); }
void EvaluatePolynomials(GraphScreenState& visit) { visit.y = visit.x * visit.x; }
void EvaluateStandard(GraphScreenState&) {}
void EvaluateGeneralSample(GraphScreenState&) {}
void DifferenceQuotient(GraphScreenState&) {}
