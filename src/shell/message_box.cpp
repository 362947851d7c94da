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
  SetWindow(29, 11, 56, 16);
  SetBackground(kBlack);
  ClearWindow();
  SetWindow(27, 10, 55, 16);
  state.dialogKey = 7;
  SetBackground(kRed);
  SetTextColour(kYellow);
  BrightText();
  DoubleFrame(1, 1, 28, 6);
  SetWindow(28, 11, 53, 14);
  ClearWindow();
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
    } else if (mouse.y == 104 && mouse.x > 290 && mouse.x < 340) {
      state.dialogKey = kKeyEnter;
    }
  }
  MainWindow();
}
