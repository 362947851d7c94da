#include "graph/command_wait.h"

#include <cctype>
#include <cstring>

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/graph_clock.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/print_screen.h"
#include "state/program_state.h"

// While the pointer is over the picture the mouse pointer is hidden and the crosshair follows it;
// over the frame the crosshair is erased and the mouse pointer shown, with the help line of the
// button under it. crosshairShown tells which of the two the wait is in; whether a crosshair is
// drawn, and where, is the crosshair's own record (DrawCrosshair, EraseCrosshair), so that a
// crosshair is only ever erased where one is.

namespace {

// The crosshair is drawn only for positions in this zone.
bool InCrosshairZone(int x, int y) { return 41 <= x && x <= 604 && 36 <= y && y <= 443; }

// Coming back from the frame needs a pixel more on every side than leaving the zone.
bool InReturnZone(int x, int y) { return 42 <= x && x <= 603 && 37 <= y && y <= 442; }

bool Clicked(int buttons) { return buttons == 1 || buttons == 2; }

// One poll of the pointer with the live status bar.
void PollPointer() {
  MouseCall(state.mouse);
  ShowGraphClock();
  ShowPointerPosition(state.shownCursorX, state.shownCursorY);
}

// One step of the wheel, when one is waiting: away from the user "V", towards the user "U". The
// steps of one turn are taken one command at a time.
char WheelStep() {
  state.wheelSteps += ReadWheelSteps();
  if (state.wheelSteps == 0) return 0;
  state.wheelTurning = true;
  if (state.wheelSteps < 0) {
    ++state.wheelSteps;
    return 'V';
  }
  --state.wheelSteps;
  return 'U';
}

// Takes a typed key, upper-cased, or else a step of the wheel. In the print layout (light
// background, no frame) an extended key moves a print cut line: its first half, 0, is followed by
// the scan code of the arrow.
void ReadKeys(char& key) {
  if (!KeyWaiting()) {
    if (const char step = WheelStep()) key = step;
    return;
  }
  key = static_cast<char>(std::toupper(ReadKeyCode()));
  if (key == kExtendedKey && state.invertedPicture && state.frameMargin == 0 && KeyWaiting()) {
    MoveCutLine(static_cast<char>(ReadKeyCode()));
    key = 0;
  }
}

// The pointer has left the picture: erase the crosshair, show the mouse pointer and wait over the
// frame until the pointer comes back, a command key is typed or a button is pressed.
void WaitOverFrame(char& key) {
  EraseCrosshair();
  ShowMousePointer();
  state.crosshairShown = false;
  do {
    key = 0;  // a key that is no command is dropped over the frame
    PollPointer();
    if (state.frameMargin == kFrameWidth) ShowCommandHelp(state.mouse.x, state.mouse.y);
    ReadKeys(key);
    state.crossX = state.mouse.x;
    state.crossY = state.mouse.y;
    FilterCommandKey(key);
  } while (!InReturnZone(state.mouse.x, state.mouse.y) && !IsCommandKey(key) &&
           !Clicked(state.mouse.buttons));
  // A command ends the wait at once: reading on would put a key typed after it in its place.
  if (IsCommandKey(key)) return;
  // With a key waiting the wait goes on to read it, and the pointer stays shown meanwhile.
  if (!KeyWaiting()) HideMousePointer();
}

}  // namespace

bool IsCommandKey(char key) {
  return key == kKeyEnter || key == kKeyEsc || key == ' ' || (key != 0 && std::strchr("+ABCDEFGHIJKLMNOPQRSTUVWXYZ^", key));
}

void WaitForCommand(char& key) {
  MouseState& mouse = state.mouse;
  key = 0;
  // Steps turned since the last wait count while a turn of the wheel goes on (the picture has been
  // built again for its last step); turned anywhere else, the wheel does nothing.
  const int turned = ReadWheelSteps();
  state.wheelSteps = state.wheelTurning ? state.wheelSteps + turned : 0;
  state.wheelTurning = false;
  HideMousePointer();
  MouseCall(mouse);
  // A print or screenshot taken while the program waits here leaves the crosshair out.
  SetPictureOverlay(ShowCrosshairOverlay);
  if (InCrosshairZone(mouse.x, mouse.y)) DrawCrosshair(mouse.x, mouse.y);
  state.crosshairShown = true;
  for (;;) {
    state.crossX = mouse.x;
    state.crossY = mouse.y;
    PollPointer();
    if (!InCrosshairZone(mouse.x, mouse.y) && state.crosshairShown) {
      WaitOverFrame(key);
      if (IsCommandKey(key)) return;
    }
    ReadKeys(key);
    FilterCommandKey(key);
    if (IsCommandKey(key)) return;
    const bool clicked = Clicked(mouse.buttons);
    if (state.crossX == mouse.x && state.crossY == mouse.y && !clicked) continue;
    if (clicked) {
      state.lastButtons = mouse.buttons;
      WaitRelease(mouse);
      mouse.buttons = state.lastButtons;
    }
    // The crosshair follows the pointer; after a right click there is none, after a left click it
    // stands where the button went down. A pointer that came in from outside the zone without
    // passing the frame wait gets its crosshair here too.
    EraseCrosshair();
    state.crosshairShown = true;
    if (!clicked && InCrosshairZone(mouse.x, mouse.y)) DrawCrosshair(mouse.x, mouse.y);
    if (mouse.buttons == 1 && InCrosshairZone(mouse.x, mouse.y) &&
        InCrosshairZone(state.crossX, state.crossY)) {
      DrawCrosshair(state.crossX, state.crossY);
    }
    if (clicked) return;
  }
}

void FilterCommandKey(char& key) {
  const bool generalExpression = state.equations.kind == kGeneralFunction;
  if ((key == 'S' || key == 'Q') && (!generalExpression || NoParameterUsed())) key = 0;
  if (key == 'F' && (!generalExpression || state.derivativeOrder > 0)) key = 0;
}

bool NoParameterUsed() {
  for (bool used : state.parameters.used) {
    if (used) return false;
  }
  return true;
}

