#include "entry/equation_entry.h"

// Not built yet: entering equations returns at once.
void EnterEquations() {}
