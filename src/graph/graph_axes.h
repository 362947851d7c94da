// The coordinate system drawn into a clean picture of the graph screen.
#pragma once

// Draws ticks, axes, grid dots, arrowheads and unit numbers for `u` pixels a unit, around the
// origin of the graph screen. Small unit lengths leave out the dots and numbers (u <= 10) and the
// ticks (u <= 4).
void DrawAxes(int u);
