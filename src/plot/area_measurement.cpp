#include "plot/area_measurement.h"

// Placeholder until the real body lands; nothing of it is final.
void AreaCommand(GraphScreenState&) {}
void MeasureArea(GraphScreenState&, int, int) {}
