#include "graph/graph_dialogs.h"

// Placeholder until the real body lands; nothing of it is final.
void DrawMessageBox(const std::string&, const std::string&, const std::string&) {}
void DrawInputField(int, int, int, int) {}
std::string ReadGraphText(int, int, int, bool) { return {}; }
