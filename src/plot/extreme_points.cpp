#include "plot/extreme_points.h"

// Placeholder until the real body lands; nothing of it is final.
void FindExtremaAndInflections(GraphScreenState&) {}
void MarkPoint(GraphScreenState&, char) {}
