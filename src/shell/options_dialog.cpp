/*
 * Draws the options box and runs it as a series of single steps. Each step waits for a valid key
 * or click, then runs a chooser or the calculator, and dialogKey tells the loop whether to go on:
 * it is cleared after a chooser, so the box stays open, and is Enter after the calculator or OK.
 * The click areas repeat the screen positions of the drawn texts, so both must be changed
 * together.
 */
#include <cctype>

#include "platform/colours.h"
#include "platform/command.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "shell/options.h"
#include "shell/options_choosers.h"
#include "state/program_state.h"

namespace {

bool IsOptionKey(char key) {
  return key == kKeyEnter || key == 'F' || key == 'L' || key == 'S' || key == 'T';
}

// The option whose line a left click at (x, y) hit, or kNoKey for none. The lines admit a cell or more
// beyond their text.
char ClickedOption(int x, int y) {
  // The window starts at column 13, row 6, so an item in its row 4 is in screen row 9. The areas
  // begin at column 12, one cell before the text.
  if (ButtonHit(x, y, 9, 12, 27)) return 'L';
  if (ButtonHit(x, y, 12, 12, 30)) return 'F';
  if (ButtonHit(x, y, 15, 12, 29)) return 'S';
  if (ButtonHit(x, y, 17, 12, 27)) return 'T';
  if (ButtonHit(x, y, 18, 36, 43)) return kKeyEnter;  // "   OK   "
  return kNoKey;
}

void WriteItem(const char* letter, const char* rest) {
  BrightText();
  WriteText(letter);
  DimText();
  WriteText(rest);
}

void StartCalculator() {
  const CommandResult result = RunCommand("rechner.exe");
  // One bell means that the calculator could not be started, two that it ended with an error code.
  if (result.startError != 0) {
    WriteChar(7);
  } else if (result.exitCode != 0) {
    WriteChar(7);
    WriteChar(7);
  }
  SetCursorShape(kCursorHidden);
  ShowMousePointer();
  // Enter here makes OptionsDialog leave its loop, so the options close after the calculator.
  state.dialogKey = kKeyEnter;
}

}  // namespace

void OptionsDialog() {
  HideMousePointer();
  DrawShadowedBox({.left = 10, .top = 5, .right = 69, .bottom = 20, .textColour = kWhite, .background = kCyan});
  SetWindow(13, 6, 66, 19);

  WriteText("Optionen", 30);
  MoveCursor(22, 2);
  for (int i = 0; i < 10; ++i) WriteChar(kSingleHorizontal);
  SetTextColour(kBlue);
  DimText();
  WriteLineEnd();
  WriteLineEnd();
  WriteText("neues ");
  WriteItem("L", "aufwerk");
  for (int i = 0; i < 3; ++i) WriteLineEnd();
  WriteItem("F", "arbe der Graphen");
  for (int i = 0; i < 3; ++i) WriteLineEnd();
  WriteItem("S", "onderfunktionen");
  WriteLineEnd();
  WriteLineEnd();
  WriteItem("T", "aschenrechner");

  SetBackground(kBlue);
  SetTextColour(kWhite);
  MoveCursor(24, 13);
  WriteText("   OK   ");
  ShowMousePointer();
  do {
    OptionsStep();
  } while (state.dialogKey != kKeyEnter);
}

void OptionsStep() {
  MouseState& mouse = state.mouse;
  state.dialogKey = kNoKey;
  while (!IsOptionKey(state.dialogKey)) {
    bool keyWaiting = false;
    do {
      MouseCall(mouse);
      ShowClock();
      keyWaiting = KeyWaiting();
    } while (mouse.buttons != 1 && !keyWaiting);
    if (keyWaiting) {
      state.dialogKey = static_cast<char>(std::toupper(ReadKeyCode()));
      if (!IsOptionKey(state.dialogKey)) ErrorTone();
    } else {
      WaitRelease(mouse);
      // A click that hits nothing gives kNoKey, so the wait goes on without a tone.
      state.dialogKey = ClickedOption(mouse.x, mouse.y);
    }
  }

  // A chooser leaves the window narrowed to its own field and its own colours set. Without this
  // reset the next chooser's frame would be placed relative to that field.
  SetWindow(13, 6, 66, 19);
  SetBackground(kCyan);
  SetTextColour(kBlue);
  switch (state.dialogKey) {
    case 'L':
      ChooseDrive();
      break;
    case 'F':
      ChooseFirstColour();
      break;
    case 'S':
      ChooseStandardFunction();
      state.drawItemsEnabled = true;
      // Only the kind changes; the coefficients and the expression text stay in the set.
      state.equations.kind = kStandardFunction;
      state.equationsShown = true;
      break;
    case 'T':
      StartCalculator();
      // Returning here keeps the Enter that StartCalculator has set; the line at the end would
      // clear it and the options would stay open.
      return;
    default:
      return;  // Enter: the options close
  }
  state.dialogKey = kNoKey;
}
