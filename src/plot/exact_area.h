// The exact area beside the count of the area command: where the clicked region is bounded only
// by the curve in hand, the x axis and the drawn lines at its ends, its area from the formula.
#pragma once

#include <cstdint>

#include "plot/graph_screen_state.h"

// The columns the area walk reached for one region, leftmost and rightmost.
struct RegionColumns {
  int left = 0, right = 0;
};

// The area in cm² (one unit length a centimetre) of the region around the clicked pixel (x, y),
// from the curve's formula: the integral of |f| between the ends of the region, which are the
// zeros of the curve, the y axis and the drawing range's bounds nearest to the click on either
// side. False where the region is any other: the click is not between the curve and the x axis,
// an end is the edge of the picture or a gap of the curve, or the walk's pixels do not fit that
// region (another line runs through it): its columns reach other ends, or its count lies farther
// below the exact one than the pixels of its bounding lines explain.
bool ExactRegionArea(const GraphScreenState& visit, int x, int y, const RegionColumns& columns,
                     int32_t count, double& area);
