/*
 * Shows a message and holds the program until the user acknowledges it. The loop ends through
 * state.dialogKey, which is reset first so that an Enter left by an earlier dialog does not close
 * the box at once.
 */
#include "shell/message_box.h"

#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "state/program_state.h"

void ShowMessageBox(const char* text) {
  HideMousePointer();
  state.dialogKey = kNoKey;
  DrawShadowedBox({.left = 27, .top = 10, .right = 54, .bottom = 15, .textColour = kYellow, .background = kRed});
  MoveCursor(1, 2);
  WriteText(text);
  SetBackground(kMagenta);
  SetTextColour(kWhite);
  MoveCursor(11, 4);
  WriteText("  OK  ");
  ShowMousePointer();
  AlertTone();

  MouseState& mouse = state.mouse;
  while (state.dialogKey != kKeyEnter) {
    bool keyWaiting = false;
    do {
      ShowClock();
      MouseCall(mouse);
      keyWaiting = KeyWaiting();
    } while (!keyWaiting && mouse.buttons != 1);
    if (keyWaiting) {
      state.dialogKey = static_cast<char>(ReadKeyCode());
      if (state.dialogKey != kKeyEnter) ErrorTone();
    } else if (ButtonHit(mouse.x, mouse.y, 14, 38, 43)) {  // "  OK  "
      state.dialogKey = kKeyEnter;
    }
  }
  MainWindow();
}
