#include "graph/command_bar.h"

// Placeholder until the real body lands; nothing of it is final.
void SetCommandBarLook(bool) {}
void ShowCommandHelp(int, int) {}
void ShowPointerPosition(std::string&, std::string&) {}
void MoveCutLine(char) {}
void HideMouseNearX(double) {}
void HideMouseNearY(double) {}
