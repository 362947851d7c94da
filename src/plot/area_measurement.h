// The area command "A": regions measured by counting their pixels.
#pragma once

#include <cstdint>

#include "plot/exact_area.h"
#include "plot/graph_screen_state.h"

// The whole command: waits for a click into the picture and measures the region there, again for
// every further click, until Esc or a right click.
void AreaCommand(GraphScreenState& visit);

// Waits for a left click into the inner picture (true, the pointer position in x and y), or for a
// right click or Esc (false); keys are read as they come, so none is left for the command loop. A
// left click outside the inner picture is ignored. The wait of "A" and of "Y".
bool WaitForAreaClick(GraphScreenState& visit, int& x, int& y);

// Measures the region around the clicked pixel (x, y), shows the running total, waits for the
// next click and measures again; returns when the user ends the command. The picture is left as
// it was apart from the red dots and the status-bar text.
void MeasureArea(GraphScreenState& visit, int x, int y);

// Counts the pixels of the region around (x, y), starting from the lowest passable pixel below
// it, and dots what it counted; the walk along the region's lower edge that MeasureArea runs for
// one click. Ends on every picture: each step of the walk moves one column.
// `columns`, when given, gets the leftmost and rightmost column the walk reached.
int32_t MeasureRegion(int x, int y, RegionColumns* columns = nullptr);

// Colour 0, 7, 11 or the background (15 on the light picture, 0 on the dark one); pixels off the
// screen are never passable.
bool IsPassable(int x, int y);

// Counts the passable pixels from (x, y) upwards and turns the background ones on rows divisible
// by 3 red; returns the count.
int32_t CountColumn(int x, int y);
