// The commands of the graph screen: which input is a command in the present state, and what each
// does.
#pragma once

#include "plot/graph_screen_state.h"

// The places of the two command bars and the picture that a left click can hit. A region counts
// only while its condition holds (the frame shown, the kind, the derivative order).
enum class ClickRegion {
  None,
  Picture,
  CloseBox,
  NextDerivative,
  Invert,
  ExtremePoints,
  FamilyParameters,
  InflectionPoints,
  InverseFunction,
  UnitLength,
  Area,
  Labels,
  Print,
  FrameOff,
  FrameAgain,
  NewFunction,
  ResetDrawingRange,
  Antiderivative,
  Trace,
  ZoomIn,
  ZoomOut,
  FamilyStep,
  Zeros,
  Intersections,
  Tangent,
  ValueTable,
};

// The region at the pointer (x, y) for the equations of `kind`.
ClickRegion RegionAt(int x, int y, FunctionKind kind);

// True when commandKey, or a left click into a region, is a command that the present state
// offers.
bool IsValidCommand(const GraphScreenState& visit);

// Carries out the command; it leaves visit.redrawAfterCommand false when the visit is to keep
// waiting, and commandKey Esc when the visit ends.
void DispatchCommand(GraphScreenState& visit);
