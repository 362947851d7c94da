#include "integral/integral_screen.h"

#include <cctype>
#include <cmath>

#include "dialogs/number_input.h"
#include "expr/evaluator.h"
#include "integral/simpson_rule.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "state/program_state.h"

namespace {

constexpr double kMaxSpan = 10000.0;
constexpr int kInputAreaLength = 240;
constexpr int kButtonRow = 17;  // of the main window: screen row 19

struct InputStart {
  int column = 1, row = 1;  // where the bound inputs start, below the header
};

void ClearInputArea(const InputStart& input) {
  MoveCursor(input.column, input.row);
  for (int i = 0; i < kInputAreaLength; ++i) WriteChar(' ');
  MoveCursor(input.column, input.row);
}

void WriteBound(const char* label, double value) {
  WriteText(label);
  WriteReal(value, 0, 5);
}

// Asks for both bounds until the lower lies below the upper and the span below 10000; wrong
// bounds are asked again without a message. Each step redraws the screen with what is known.
void ReadBounds(InputStart& input, double& lower, double& upper) {
  do {
    ClearInputArea(input);
    WriteText("untere Grenze = ");
    ReadNumber(lower);
    DrawIntegralHeader(input.column, input.row);
    ClearInputArea(input);
    WriteBound("untere Grenze = ", lower);
    WriteLineEnd();
    WriteText("obere Grenze =  ");
    ReadNumber(upper);
    DrawIntegralHeader(input.column, input.row);
    ClearInputArea(input);
    WriteBound("untere Grenze = ", lower);
    WriteLineEnd();
    WriteBound("obere Grenze =  ", upper);
  } while (!(lower < upper && upper - lower < kMaxSpan));
}

void ShowResult(bool ok, double area) {
  SetTextColour(kCyan);
  MoveCursor(1, CursorRow());
  ClearToLineEnd();
  if (ok) {
    WriteText("Der Fl\x84" "cheninhalt betr\x84gt ");
    SetTextColour(kWhite);
    // A value that rounds to zero is written without a sign: never "-0.00000".
    WriteReal(std::fabs(area) < 0.5e-5 ? 0.0 : area, 0, 5);
    SetTextColour(kCyan);
    WriteText(" cm\xFD.");
    WriteLineEnd();
  } else {
    WriteChar(7);
    WriteText("Fehler bei der Berechnung!");
  }
}

void WriteButtons() {
  SetTextColour(kWhite);
  SetBackground(kGreen);
  MoveCursor(20, kButtonRow);
  WriteText("  OK  ");
  MoveCursor(30, kButtonRow);
  WriteText(" Ende ");
  MoveCursor(40, kButtonRow);
  WriteText(" zeichnen ");
  SetTextColour(kCyan);
  SetBackground(kBlue);
}

// The key a left click on a button stands for, or 0.
char ClickedButton(const MouseState& mouse) {
  constexpr int kScreenRow = kButtonRow + 2;
  if (ButtonHit(mouse.x, mouse.y, kScreenRow, 22, 27)) return kKeyEnter;  // "  OK  "
  if (ButtonHit(mouse.x, mouse.y, kScreenRow, 32, 37)) return kKeyEsc;    // " Ende "
  if (ButtonHit(mouse.x, mouse.y, kScreenRow, 42, 51)) return 'Z';        // " zeichnen "
  return 0;
}

// Waits for a button by key or click: Enter or 'W' for a new integral, Esc or 'E' to leave.
// " zeichnen " draws the graph with the area shaded and then leaves as well.
char WaitForChoice(void (*runGraphScreen)(FunctionKind)) {
  ShowMousePointer();
  char choice = 0;
  for (;;) {
    ShowClock();
    MouseCall(state.mouse);
    state.lastButtons = 0;
    if (state.mouse.buttons == 1) {
      state.lastButtons = 1;
      WaitRelease(state.mouse);
    }
    const bool keyWaiting = KeyWaiting();
    if (!keyWaiting && state.lastButtons != 1) continue;
    if (keyWaiting) choice = static_cast<char>(std::toupper(ReadKeyCode()));
    if (state.lastButtons == 1) {
      const char clicked = ClickedButton(state.mouse);
      if (clicked != 0) choice = clicked;
    }
    if (choice == 'Z') {
      StartGraphics();
      runGraphScreen(kGeneralFunction);
      choice = kKeyEsc;
      ShowMousePointer();
    }
    if (choice == kKeyEnter || choice == kKeyEsc || choice == 'E' || choice == 'W') return choice;
  }
}

}  // namespace

void DrawIntegralHeader(int& inputColumn, int& inputRow) {
  MainWindow();
  ClearWindow();
  SetTextColour(kWhite);
  WriteText("Integrale  berechnen", 45);
  WriteLineEnd();
  MoveCursor(25, CursorRow());
  for (int i = 0; i < 22; ++i) WriteChar(kSingleHorizontal);
  SetTextColour(kCyan);
  for (int i = 0; i < 3; ++i) WriteLineEnd();
  WriteText("Aktuelle Funktion :");
  WriteLineEnd();
  SetTextColour(kWhite);
  WriteText("f(x) = ");
  WriteText(state.equations.expressionText);
  WriteLineEnd();
  SetTextColour(kCyan);
  WriteLineEnd();
  inputColumn = CursorColumn();
  inputRow = CursorRow();
}

void IntegralScreen(void (*runGraphScreen)(FunctionKind)) {
  state.integralShading = true;
  char choice = 0;
  do {
    HideMousePointer();
    InputStart input;
    DrawIntegralHeader(input.column, input.row);
    SetCursorShape(kCursorShown);
    double lower = 0.0, upper = 0.0;
    ReadBounds(input, lower, upper);

    state.integralLower = lower;
    state.integralUpper = upper;
    SetCursorShape(kCursorHidden);
    ClearInputArea(input);
    MoveCursor(input.column, input.row + 1);
    WriteBound("Intervall[", lower);
    WriteBound(";", upper);
    WriteChar(']');
    WriteLineEnd();
    WriteLineEnd();
    SetTextColour(kBlink + kWhite);
    WriteText("bitte warten...");

    for (int letter = 0; letter < 26; ++letter) {
      if (state.parameters.used[letter]) {
        SetVariable(static_cast<char>('A' + letter), state.parameters.values[letter]);
      }
    }
    const SettledIntegral integral = SettleIntegral(state.equations.expressionText, lower, upper);
    ShowResult(integral.ok, integral.value);
    WriteButtons();
    choice = WaitForChoice(runGraphScreen);
  } while (choice == kKeyEnter || choice == 'W');
  state.integralShading = false;
}
