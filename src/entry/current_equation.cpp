#include "entry/current_equation.h"

// Not built yet: the main menu shows no equations until the display exists.
void ShowCurrentEquation() {}
