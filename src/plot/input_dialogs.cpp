#include "plot/input_dialogs.h"

// Placeholder until the real body lands; nothing of it is final.
void AskFamilyParameters(GraphScreenState&) {}
void AskNewFunction(GraphScreenState&) {}
void AskUnitLength(GraphScreenState&) {}
