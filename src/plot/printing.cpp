#include "plot/printing.h"

// Placeholder until the real body lands; nothing of it is final.
void PreparePrinting() {}
void PrintFrame() {}
