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
  SetWindow(27, 11, 58, 15);
  SetBackground(kBlack);
  ClearWindow();
  SetWindow(24, 10, 58, 15);
  SetBackground(kMagenta);
  SetTextColour(kWhite);
  DoubleFrame(1, 1, 33, 5);
  SetWindow(25, 11, 55, 13);
  ClearWindow();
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
      buttons = mouse.buttons;
      if (KeyWaiting()) {
        key = ReadKeyCode();
        if (key == kExtendedKey && KeyWaiting()) key = ReadKeyCode();
      }
      if (mouse.buttons == 1) WaitRelease(mouse);
    } while (key != kKeyTab && key != kKeyEnter && key != kKeyEsc && key != kScanLeft && key != kScanRight &&
             buttons != 1);

    if (buttons == 1 && mouse.y > 88 && mouse.y < 104) {
      if (mouse.x > 240 && mouse.x < 280) {
        answer = true;
        break;
      }
      if (mouse.x > 300 && mouse.x < 370) {
        answer = false;
        break;
      }
    }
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
