/*
 * Prepares the screen, defaults and mouse, then alternates between a menu that fills in
 * state.menuKey and a dispatcher that acts on it. The shared state record links the two.
 */
#include "shell/run_program.h"

#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "platform/unsaved_work.h"
#include "shell/equation_file.h"
#include "shell/main_menu.h"
#include "shell/menu_dispatch.h"
#include "state/program_state.h"
#include "shell/title_screens.h"

void CheckMouse() {
  // A missing mouse does not stop the program: it waits for Enter and then makes the mouse calls
  // below all the same.
  if (!MouseInstalled()) {
    WriteText("keine Maus installiert! MOUSE.COM aufrufen!  <Enter>");
    ReadLine();
  }
  state.mouse.functionCode = 1;
  MouseCall(state.mouse);
  state.mouse.functionCode = 1;
  MouseCall(state.mouse);
  state.mouse.functionCode = 3;
  MouseCall(state.mouse);
}

int RunProgram() {
  ResetMouse();
  SetWindow(1, 1, kTextColumns, kTextRows);
  ClearWindow();
  ResetDefaults();
  SetUnsavedWorkQuery(&EquationsUnsaved);
  CheckMouse();
  HideMousePointer();
  ShowTitleScreen();
  SetCursorShape(kCursorHidden);
  ShowMousePointer();

  // The key is tested after the dispatch, so Esc also passes through DispatchMenuCommand before
  // the loop can end.
  do {
    MainMenu(state.menuKey, state.drawItemsEnabled);
    DispatchMenuCommand(state.menuKey);
  } while (state.menuKey != kKeyEsc);

  SetCursorShape(kCursorShown);
  HideMousePointer();
  SetWindow(1, 1, kTextColumns, kTextRows);
  SetBackground(kBlack);
  SetTextColour(kLightGrey);
  ClearWindow();
  ShowExitScreen();
  HideMousePointer();
  return 0;
}
