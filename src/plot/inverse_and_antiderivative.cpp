#include "plot/inverse_and_antiderivative.h"

// Placeholder until the real body lands; nothing of it is final.
void DrawInverseSegment(GraphScreenState&) {}
void EvaluateAntiderivative(GraphScreenState&) {}
