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
      mouse.wheel = 0;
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
    case 5:
      // Without BX = FFFFh this is the press count of a button, which the program never asks. The
      // reading polls no host: the steps come in with the readings of function 3, and a scripted
      // click, which lasts one reading, is not taken by it.
      if (registers.buttons != -1) break;
      registers.functionCode = static_cast<int16_t>(mouse.buttons);
      registers.buttons = static_cast<int16_t>(std::clamp(mouse.wheel, -32768, 32767));
      registers.x = static_cast<int16_t>(mouse.x);
      registers.y = static_cast<int16_t>(mouse.y);
      mouse.wheel = 0;
      break;
    case 0x11:
      registers.functionCode = 0x574D;
      registers.x = 1;  // CX bit 0: the pointing device has a wheel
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

int ReadWheelSteps() {
  if (!MouseInstalled()) return 0;
  MouseState registers;
  registers.functionCode = 5;
  registers.buttons = -1;
  MouseCall(registers);
  return registers.buttons;
}
