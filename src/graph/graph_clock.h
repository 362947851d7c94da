// The time of day in the status bar of the graph screen.
#pragma once

// Redraws the clock when the second has changed since it was last drawn; nothing without the
// frame. Waiting loops and the sweep call it on every pass.
void ShowGraphClock();
