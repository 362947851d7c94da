// The two bars that make the crosshair of the graph screen.
#pragma once

// Saves 21 pixels of the x-axis and of the y-axis as the crosshair's bars, once a run, right after
// the axes of the first picture are drawn on the dark background.
void CaptureCrosshair();
