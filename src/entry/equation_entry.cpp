#include "entry/equation_entry.h"

#include <cstring>

#include "entry/expression_line.h"
#include "entry/input_field.h"
#include "dialogs/number_input.h"
#include "expr/parameter_scan.h"
#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"

namespace {

constexpr int kMaxTerms = 9;
constexpr int kMaxExponent = 15;
constexpr char kTermsGoOn = 7;
constexpr char kEquationDone = kKeyEsc;

// The window below the kind question: screen columns 3..78, rows 5..23, cyan on blue.
void EntryWindow() {
  SetWindow(3, 5, 78, 23);
  SetTextColour(kCyan);
  SetBackground(kBlue);
}

// Reads keys until one of `answers` comes and writes it at the cursor.
char ReadAnswerKey(const char* answers) {
  for (;;) {
    const uint8_t key = ReadKeyCode();
    if (key != kExtendedKey && std::strchr(answers, key) != nullptr) {
      WriteChar(key);
      return static_cast<char>(key);
    }
  }
}

// A failed entry: a beep, a second's pause, the cursor back to `column` of the row of the input.
void RefuseEntry(int column) {
  WriteChar(7);
  Wait(1000);
  MoveCursor(column, CursorRow() - 1);
}

// The values of the parameters in use, one line each, shown with five decimals once entered.
void EnterParameterValues() {
  SetWindow(3, 9, 78, 23);
  ParameterTable& parameters = state.parameters;
  for (int letter = 0; letter < 26; ++letter) {
    if (!parameters.used[letter]) continue;
    WriteChar(static_cast<uint8_t>('A' + letter));
    WriteText("-Wert : ");
    const int column = CursorColumn(), row = CursorRow();
    ReadNumber(parameters.values[letter]);
    MoveCursor(column, row);
    ClearToLineEnd();  // a longer typed text would otherwise show behind the value
    WriteReal(parameters.values[letter], 0, 5);
    WriteLineEnd();
  }
}

}  // namespace

void SelectFunctionKind(FunctionKind& kind) {
  const struct {
    int colour;
    const char* text;
  } pieces[] = {{15, "g"}, {3, "anz-rationale, ge"}, {15, "b"},
                {3, "rochen-rationale oder "}, {15, "a"}, {3, "llgemeine Funktion : "}};
  for (const auto& piece : pieces) {
    SetTextColour(piece.colour);
    WriteText(piece.text);
  }
  InputField(2, 67, 2);
  MoveCursor(2, 1);
  kind = ReadAnswerKey("abg");
  EntryWindow();
  ClearWindow();
}

void AskForAnotherEquation(char& answer) {
  MainWindow();
  MoveCursor(1, 16);
  WriteText("M\x94" "chten Sie eine weitere Gleichung eingeben (j/n): ");
  InputField(2, 54, 17);
  MoveCursor(2, 1);
  answer = ReadAnswerKey("jn");
  EntryWindow();
  ClearWindow();
}

void ReadCoefficient(bool& ok) {
  ClearToLineEnd();
  ok = ReadReal(state.equations.coefficients[state.termIndex][state.equations.equationCount]);
  if (!ok) RefuseEntry(2);
}

void ReadExponent(bool& ok) {
  ClearToLineEnd();  // a refused exponent would otherwise show through a shorter one
  int exponent = 0;
  const bool isWhole = ReadInteger(exponent);
  if (isWhole) {
    state.equations.exponents[state.termIndex][state.equations.equationCount] =
        static_cast<int16_t>(exponent);
  }
  ok = isWhole && exponent >= 0 && exponent <= kMaxExponent;
  if (!ok) RefuseEntry(11);
}

void EnterPolynomial() {
  EquationSet& equations = state.equations;
  SetTextColour(kWhite);
  DoubleFrame(1, 2, 31, 11);
  SetWindow(5, 7, 31, 14);
  SetTextColour(kLightGrey);
  SetBackground(kBlack);
  ClearWindow();
  MoveCursor(2, 1);
  state.termIndex = 0;
  bool ok = false;
  do {
    state.commandKey = kTermsGoOn;
    ++state.termIndex;
    do ReadCoefficient(ok);
    while (!ok);
    if (equations.coefficients[state.termIndex][equations.equationCount] == 0.0) {
      state.commandKey = kEquationDone;
    } else {
      WriteText(" * x hoch ");
      do ReadExponent(ok);
      while (!ok);
      if (equations.exponents[state.termIndex][equations.equationCount] == 0) {
        state.commandKey = kEquationDone;
      }
    }
    if (state.termIndex < kMaxTerms && state.commandKey != kEquationDone) WriteText(" + ");
  } while (state.termIndex != kMaxTerms && state.commandKey != kEquationDone);
  EntryWindow();
}

void EnterEquations() {
  EquationSet& equations = state.equations;
  SetCursorShape(kCursorShown);
  equations.equationCount = 1;
  std::memset(equations.coefficients, 0, sizeof equations.coefficients);
  std::memset(equations.exponents, 0, sizeof equations.exponents);
  int pass = 0;
  char answer = 'n';
  do {
    ClearWindow();
    answer = 'n';
    if (pass == 0) SelectFunctionKind(equations.kind);
    if (equations.kind == kRationalFunction && pass == 0) {
      ClearWindow();
      WriteText("Bitte geben Sie hier den Z\x84hler ein :");
      WriteLineEnd();
      EnterPolynomial();
      equations.equationCount = 2;
      // EnterPolynomial leaves the cursor at the window's top left: the prompt replaces the first.
      WriteText("Bitte geben Sie hier den Nenner ein :");
      WriteLineEnd();
      EnterPolynomial();
    } else if (equations.kind == kPolynomials) {
      ClearWindow();
      WriteText("Bitte geben Sie hier eine Gleichung ein :");
      WriteLineEnd();
      state.termIndex = 0;
      state.commandKey = kTermsGoOn;
      EnterPolynomial();
      if (equations.equationCount < kEquationCount) AskForAnotherEquation(answer);
      if (answer == 'j') ++equations.equationCount;
    }
    ++pass;
  } while (answer == 'j');
  state.equationsShown = true;

  if (equations.kind == kGeneralFunction) {
    equations.expressionText.clear();
    EnterGeneralFunction(equations.expressionText, "f(x)");
    ScanParameters(equations.expressionText, state.parameters.used);
    EnterParameterValues();
  }
  DiscardInputLine();  // numbers typed beyond the last term are not left for another dialog
  MainWindow();
  SetCursorShape(kCursorHidden);
}
