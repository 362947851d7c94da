// Straight lines across the picture for the curve discussion: tangents, asymptotes, poles.
#pragma once

#include <string>

// The world line y = slope * x + intercept inside the picture in `colour`, solid or dotted (every
// third pixel). Each pixel is placed on its own, so no coordinate far off the picture is
// ever handed to the drawing.
void DrawWorldLine(double slope, double intercept, bool dotted, int colour);

// The vertical world line at x inside the picture, solid or dotted.
void DrawVerticalWorldLine(double x, bool dotted, int colour);

// "y = 2.00x - 1.00", "y = 4.00" for a slope shown as 0, "y = 2.00x" for an intercept shown as 0.
std::string LineEquationText(double slope, double intercept);
