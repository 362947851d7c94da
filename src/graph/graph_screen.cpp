#include "graph/graph_screen.h"

// Not built yet: the graph screen returns at once.
void RunGraphScreen(FunctionKind) {}
