// Where a host pointer over the presented picture lies in the mouse driver's units. Shared by the
// backends that show the picture to a person (the window, the web page).
#pragma once

#include "platform/machine.h"

// The mouse driver's position for a point of the picture given as fractions 0..1 of its width
// and height: text mode a 640 x 200 virtual screen in steps of 8, graphics mode pixels. Points
// outside the picture are held at its edge.
void PointerFromFraction(double u, double v, ScreenMode mode, int& x, int& y);
