// The integral screen: definite integrals of the general expression between two bounds, shown as
// an area in cm², and the graph with that area shaded.
#pragma once

#include "state/program_state.h"

// Clears the main window and writes the title and the current function; gives back the cell after
// them, where the bound inputs start.
void DrawIntegralHeader(int& inputColumn, int& inputRow);

// The whole screen, from the main menu. " zeichnen " opens the graph screen through runGraphScreen
// (the shell hands in RunGraphScreen), which shades the area between the bounds; leaving the
// screen, by " Ende " or by drawing, returns to the main menu.
void IntegralScreen(void (*runGraphScreen)(FunctionKind));
