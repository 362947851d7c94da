/*
 * Asks whether to quit, with two buttons of which one is selected. The caller's answer doubles as
 * the selection: it starts as true, Tab and the left and right keys flip it, and Enter takes it as
 * it stands. Esc and a click on a button set it directly. On the way out a blue window is set up
 * again for what follows.
 */
#include <cstdint>

#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "shell/menu_dispatch.h"
#include "state/program_state.h"

namespace {

void ShowSelection(bool okSelected) {
  // Row 4 is the row first drawn as row 3: the loop has meanwhile set a window that starts one row
  // higher, and both are screen row 13.
  MoveCursor(8, 4);
  SetTextColour(okSelected ? kWhite : kCyan);
  WriteText(okSelected ? "<OK>" : "<ok>");
  MoveCursor(15, 4);
  SetTextColour(okSelected ? kCyan : kWhite);
  WriteText(okSelected ? "<abbruch>" : "<ABBRUCH>");
}

}  // namespace

void QuitDialog(bool& answer) {
  HideMousePointer();
  DrawShadowedBox({.left = 24, .top = 10, .right = 56, .bottom = 14, .textColour = kWhite, .background = kMagenta,
                   .shadowInset = 3});
  WriteText(" Wollen Sie wirklich beenden ?");
  MoveCursor(8, 3);
  SetTextColour(kWhite);
  WriteText("<OK>");
  MoveCursor(15, 3);
  SetTextColour(kCyan);
  WriteText("<abbruch>");
  ShowMousePointer();
  answer = true;

  MouseState& mouse = state.mouse;
  for (;;) {
    uint8_t key = 0;
    int buttons = 0;
    do {
      ShowClock();
      MouseCall(mouse);
      // Kept apart from mouse, which is handed to WaitRelease below; the press must still be known
      // after the release.
      buttons = mouse.buttons;
      if (KeyWaiting()) {
        key = ReadKeyCode();
        // A cursor key arrives as two codes, and the second one tells which key it was.
        if (key == kExtendedKey && KeyWaiting()) key = ReadKeyCode();
      }
      if (mouse.buttons == 1) WaitRelease(mouse);
    } while (key != kKeyTab && key != kKeyEnter && key != kKeyEsc && key != kScanLeft && key != kScanRight &&
             buttons != 1);

    if (buttons == 1 && ButtonHit(mouse.x, mouse.y, 13, 32, 35)) {  // <OK>
      answer = true;
      break;
    }
    if (buttons == 1 && ButtonHit(mouse.x, mouse.y, 13, 39, 47)) {  // <abbruch>
      answer = false;
      break;
    }
    // A click beside both buttons also gets here, with key 0, and only starts another round.
    SetWindow(25, 10, 55, 14);
    SetBackground(kMagenta);
    if (key == kKeyEsc) {
      answer = false;
      break;
    }
    if (key == kKeyEnter) break;
    if (key == kKeyTab || key == kScanLeft || key == kScanRight) {
      HideMousePointer();
      answer = !answer;
      ShowSelection(answer);
      ShowMousePointer();
    }
  }
  SetWindow(3, 3, 77, 23);
  SetBackground(kBlue);
}
