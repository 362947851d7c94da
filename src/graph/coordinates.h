// The coordinate system of the graph screen, shared by everything that draws on it: the origin
// sits at the picture centre moved by the origin offsets, one world unit is `unitLength` pixels,
// and world y grows upwards while screen rows grow downwards.
#pragma once

#include "state/program_state.h"

// The largest column and row of the 640 x 480 graphics screen (GetMaxX, GetMaxY); the layout of
// the graph screen is made of fixed numbers for this size.
constexpr int kMaxX = 639;
constexpr int kMaxY = 479;
constexpr int kCentreColumn = kMaxX / 2;  // 319
constexpr int kCentreRow = kMaxY / 2;     // 239

// The width of the frame with its command bars; frameMargin is this or 0.
constexpr int kFrameWidth = 20;

inline int OriginColumn() { return kCentreColumn + state.originOffsetX; }
inline int OriginRow() { return kCentreRow + state.originOffsetY; }

// Where a world point lies on the screen, before rounding.
inline double ColumnOfWorldX(double x) { return OriginColumn() + state.unitLength * x; }
inline double RowOfWorldY(double y) { return OriginRow() - state.unitLength * y; }

// The world point a pixel stands for.
inline double WorldXOfColumn(int column) {
  return static_cast<double>(column - OriginColumn()) / state.unitLength;
}
inline double WorldYOfRow(int row) {
  return static_cast<double>(OriginRow() - row) / state.unitLength;
}
