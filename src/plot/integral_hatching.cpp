#include "plot/integral_hatching.h"

// Placeholder until the real body lands; nothing of it is final.
void HatchIntegralColumn(GraphScreenState&) {}
