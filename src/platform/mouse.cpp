#include "platform/mouse.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/machine.h"

namespace {

// Keeps a position inside the current mode's range; text mode counts in steps of 8.
void PlacePointer(MouseDriver& mouse, int x, int y) {
  if (TheMachine().mode == ScreenMode::Text) {
    mouse.x = std::clamp(x, 0, 632) / 8 * 8;
    mouse.y = std::clamp(y, 0, 192) / 8 * 8;
  } else {
    mouse.x = std::clamp(x, 0, kGraphicsWidth - 1);
    mouse.y = std::clamp(y, 0, kGraphicsHeight - 1);
  }
}

void ChangeVisibility(MouseDriver& mouse, int step) {
  const int before = mouse.visibility;
  mouse.visibility = std::min(0, mouse.visibility + step);
  if ((before == 0) != (mouse.visibility == 0)) NoteScreenChange();
}

}  // namespace

bool MouseInstalled() { return TheMachine().mouse.installed; }

void MouseCall(MouseState& registers) {
  MouseDriver& mouse = TheMachine().mouse;
  if (!mouse.installed) return;
  switch (registers.functionCode) {
    case 0:
      mouse.visibility = -1;
      mouse.buttons = 0;
      PlacePointer(mouse, 320, TheMachine().mode == ScreenMode::Text ? 96 : 240);
      registers.functionCode = -1;  // FFFFh: a driver answered
      registers.buttons = 2;
      break;
    case 1:
      ChangeVisibility(mouse, +1);
      break;
    case 2:
      ChangeVisibility(mouse, -1);
      break;
    case 3:
      TheBackend().Poll(PollKind::Mouse);
      registers.buttons = static_cast<int16_t>(mouse.buttons);
      registers.x = static_cast<int16_t>(mouse.x);
      registers.y = static_cast<int16_t>(mouse.y);
      break;
    case 4:
      PlacePointer(mouse, registers.x, registers.y);
      break;
    default:
      break;
  }
}

void ResetMouse() {
  MouseState registers;
  registers.functionCode = 0;
  MouseCall(registers);
  registers.functionCode = 4;
  registers.x = 0;
  registers.y = 0;
  MouseCall(registers);
}

void ShowMousePointer() {
  MouseState registers;
  registers.functionCode = 1;
  MouseCall(registers);
}

void HideMousePointer() {
  MouseState registers;
  registers.functionCode = 2;
  MouseCall(registers);
}

void WaitRelease(MouseState& registers) {
  if (!MouseInstalled()) return;
  const int16_t saved = registers.functionCode;
  registers.functionCode = 3;
  do {
    MouseCall(registers);
  } while (registers.buttons != 0);
  registers.functionCode = saved;
}
