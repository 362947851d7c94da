#include "shell/title_screens.h"

// Not built yet: the title and exit pictures need the graphics library. Until they exist the
// program starts straight in the main menu and ends straight with its exit code.
void ShowTitleScreen() {}
void ShowExitScreen() {}
