#include "graph/command_wait.h"

#include <cctype>
#include <cstring>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "state/program_state.h"

// Placeholder until the real body lands; nothing of it is final.
bool IsCommandKey(char key) {
  return key == 13 || key == 27 || key == 32 || (key != 0 && std::strchr("+ABDEFILNRSTWZ^", key));
}

void WaitForCommand(char& key) {
  key = 0;
  for (;;) {
    MouseCall(state.mouse);
    if (state.mouse.buttons == 1 || state.mouse.buttons == 2) {
      state.lastButtons = state.mouse.buttons;
      WaitRelease(state.mouse);
      state.mouse.buttons = state.lastButtons;
      return;
    }
    if (KeyWaiting()) {
      key = static_cast<char>(std::toupper(ReadKeyCode()));
      FilterCommandKey(key);
      if (IsCommandKey(key)) return;
    }
  }
}

void FilterCommandKey(char&) {}
bool NoParameterUsed() { return true; }
void ToggleCrosshair(int, int) {}
