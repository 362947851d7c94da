#include "graph/graph_labels.h"

// Placeholder until the real body lands; nothing of it is final.
void LabelGraphs() {}
