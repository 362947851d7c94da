/*
 * Lets the user settle one option in a small black field, stepping through a ring of values until
 * one is taken. The choosers share one polling routine for keys and buttons and leave their result
 * in the program state, then write it again without blinking. The drive is stored only when it is
 * accepted, while the colour and the standard function change in the state at each step.
 */
#include "shell/options_choosers.h"

#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "shell/options.h"
#include "state/program_state.h"

namespace {

struct StandardFunctionName {
  const char* text;
  int width;  // right-aligned in this many columns
};

// The widths centre the names in the field of 14 columns: "Sinus" in 9 columns gets 4 blanks
// before it and leaves 5 behind it.
constexpr StandardFunctionName kStandardFunctionNames[] = {
    {"Sinus", 9}, {"Cosinus", 10}, {"Tangens", 10}, {"Exponential", 12}, {"nat. Log.", 11},
};

void WriteStandardFunctionName() {
  // Needs standardFunction in 1..5, as it counts from 1.
  const StandardFunctionName& name = kStandardFunctionNames[state.standardFunction - 1];
  MoveCursor(1, 1);
  ClearToLineEnd();
  WriteText(name.text, name.width);
}

// The black field of a chooser, inside a frame drawn in the options' colours.
void ChooserField(int frameX1, int frameY1, int frameX2, int frameY2, int x1, int y, int x2) {
  // The frame is placed within the options window, the field on the whole screen: with that window
  // starting at column 13, frame column 37 is screen column 49, just outside a field from 51 to
  // 55. The frame must therefore come before SetWindow.
  DoubleFrame(frameX1, frameY1, frameX2, frameY2);
  SetWindow(x1, y, x2, y);
  SetBackground(kBlack);
  ClearWindow();
}

}  // namespace

ChooserInput WaitForChooserInput() {
  MouseState& mouse = state.mouse;
  for (;;) {
    MouseCall(mouse);
    if (KeyWaiting()) {
      const uint8_t key = ReadKeyCode();
      if (key == kKeyEnter) return ChooserInput::Accept;
      if (key == ' ') return ChooserInput::Next;
    }
    if (mouse.buttons == 1) return ChooserInput::Accept;
    if (mouse.buttons == 2) return ChooserInput::Next;
  }
}

void ChooseDrive() {
  ChooserField(37, 3, 45, 5, 51, 9, 55);
  const char* choice = "a:";
  for (;;) {
    MoveCursor(2, 1);
    SetTextColour(kBlink + kLightCyan);
    WriteText(choice);
    if (WaitForChooserInput() == ChooserInput::Accept) break;
    choice = choice[0] == 'a' ? "c:" : "a:";
  }
  MoveCursor(2, 1);
  SetTextColour(kCyan);
  WriteText(choice);
  state.drive = choice;
}

void ChooseFirstColour() {
  ChooserField(28, 6, 45, 8, 42, 12, 55);
  state.firstGraphColour = kBlue;
  for (;;) {
    MoveCursor(2, 1);
    SetTextColour(state.firstGraphColour + kBlink);
    WriteText("Anfangsfarbe");
    if (WaitForChooserInput() == ChooserInput::Accept) break;
    // After 15 the ring goes back to 1; colour 0 is left out, as black could not be seen on the
    // black field.
    state.firstGraphColour = state.firstGraphColour == kWhite ? kBlue : state.firstGraphColour + 1;
  }
  MoveCursor(2, 1);
  SetTextColour(state.firstGraphColour);
  WriteText("Anfangsfarbe");
}

void ChooseStandardFunction() {
  // Starting from 0 lets the first pass of the loop step to 1, "Sinus"; after 5 it goes back to 1.
  state.standardFunction = 0;
  ChooserField(28, 9, 45, 11, 42, 15, 55);
  SetTextColour(kBlink + kLightCyan);
  do {
    state.dialogKey = kNoKey;
    state.standardFunction = state.standardFunction == 5 ? 1 : state.standardFunction + 1;
    WriteStandardFunctionName();
  } while (WaitForChooserInput() != ChooserInput::Accept);
  SetTextColour(kCyan);
  WriteStandardFunctionName();
  state.dialogKey = kNoKey;
}
