#include "shell/save_dialog.h"

#include <cctype>
#include <initializer_list>

#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "shell/equation_file.h"
#include "shell/message_box.h"
#include "state/program_state.h"

namespace {

// A button in screen columns first..last of row 16 and the key a left click on it stands for.
struct DialogButton {
  int first;
  int last;
  char key;
};

// Waits for one of `accepted`, typed (letters in either case) or clicked; other keys do nothing.
void WaitForAnswer(std::initializer_list<char> accepted, std::initializer_list<DialogButton> buttons) {
  const auto isAccepted = [&](char key) {
    for (char c : accepted) {
      if (c == key) return true;
    }
    return false;
  };
  MouseState& mouse = state.mouse;
  while (!isAccepted(state.dialogKey)) {
    ShowClock();
    MouseCall(mouse);
    if (KeyWaiting()) state.dialogKey = static_cast<char>(std::toupper(ReadKeyCode()));
    if (mouse.buttons != 1) continue;
    for (const DialogButton& button : buttons) {
      if (ButtonHit(mouse.x, mouse.y, 16, button.first, button.last)) state.dialogKey = button.key;
    }
  }
}

void YesNoButtons() {
  MoveCursor(12, 7);
  SetBackground(kBlue);
  SetTextColour(kLightCyan);
  WriteText("  j");
  DimText();
  WriteText("a  ");
  MoveCursor(24, 7);
  BrightText();
  WriteText(" n");
  DimText();
  WriteText("ein ");
  ShowMousePointer();
}

constexpr DialogButton kYesButton{30, 35, 'J'};
constexpr DialogButton kNoButton{42, 47, 'N'};

}  // namespace

void SaveDialog() {
  HideMousePointer();
  state.dialogKey = kNoKey;
  DrawShadowedBox({.left = 18, .top = 9, .right = 59, .bottom = 17, .textColour = kYellow, .background = kLightGrey});

  if (state.equations.kind == kStandardFunction) {
    WriteText(" Es ist nicht m\x94glich, diese", 33);
    WriteLineEnd();
    WriteText("Funktion zu speichern !", 31);
    WriteLineEnd();
    MoveCursor(17, 7);
    SetTextColour(kLightCyan);
    SetBackground(kBlue);
    WriteText("  O");
    SetTextColour(kCyan);
    WriteText("K  ");
    ShowMousePointer();
    WaitForAnswer({kKeyEnter, 'O'}, {{35, 40, kKeyEnter}});
    state.dialogKey = 0;  // a standard function is never saved
  } else if (EquationSetIsEmpty()) {
    WriteText(" Es ist noch keine Gleichung eingegeben");
    WriteLineEnd();
    WriteText("oder geladen worden !", 30);
    WriteLineEnd();
    WriteLineEnd();
    WriteText("Alte Gleichungen l\x94schen ?", 33);
    WriteLineEnd();
    YesNoButtons();
    WaitForAnswer({'J', 'N'}, {kYesButton, kNoButton});
  } else {
    MoveCursor(5, 2);
    WriteText("Wollen Sie wirklich speichern ?");
    YesNoButtons();
    WaitForAnswer({kKeyEnter, kKeyEsc, 'J', 'N'}, {kYesButton, kNoButton});
  }

  if (state.dialogKey == kKeyEnter || state.dialogKey == 'J') {
    // Answering 'J' to the question about an empty set writes that set over the file: this is how
    // old equations are deleted.
    StoreEquationSet(state.equations, state.fileRecord);
    // A beep alone goes unnoticed with the sound off, so a failed save is said on the screen.
    if (WriteEquationFile(state.fileRecord, EquationFileName(state.drive))) {
      NoteEquationsSaved();
    } else {
      ShowMessageBox(" Fehler beim Speichern!");
    }
  }
}
