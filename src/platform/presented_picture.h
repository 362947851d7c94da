// What a backend that shows the machine to a person presents: the screen with the blinking text
// cursor and the mouse pointer drawn over it, and what that picture depends on, so that a
// backend presents only when it has changed.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "platform/render.h"

// What the presented picture depends on beside the screen memory.
struct ShownState {
  uint64_t screenVersion = 0;
  bool blinks = false;  // the cursor or a cell blinks
  bool blinkOn = false;
  int cursorColumn = 0, cursorRow = 0;  // 0 when no cursor shows
  bool pointerShown = false;
  int pointerX = 0, pointerY = 0;
  bool operator==(const ShownState&) const = default;
};

// Blinking cells and the cursor blink at 2 Hz: on and off for this long each.
constexpr uint64_t kBlinkHalfMs = 250;

// The state at `nowMs` milliseconds of the host's clock.
ShownState CurrentShownState(const Machine& machine, uint64_t nowMs);

// The screen as shown in that state.
Picture PresentedPicture(const Machine& machine, const ShownState& state);
