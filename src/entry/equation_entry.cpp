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

// Reads keys until one of `answers` comes and writes it at the cursor; Esc gives 0.
char ReadAnswerKey(const char* answers) {
  for (;;) {
    const uint8_t key = ReadKeyCode();
    if (key == kKeyEsc) return 0;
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
// False when Esc left the entry.
bool EnterParameterValues() {
  SetWindow(3, 9, 78, 23);
  ParameterTable& parameters = state.parameters;
  for (int letter = 0; letter < 26; ++letter) {
    if (!parameters.used[letter]) continue;
    WriteChar(static_cast<uint8_t>('A' + letter));
    WriteText("-Wert : ");
    const int column = CursorColumn(), row = CursorRow();
    if (!ReadNumber(parameters.values[letter], EscapeKey::LeavesEntry)) return false;
    MoveCursor(column, row);
    ClearToLineEnd();  // a longer typed text would otherwise show behind the value
    WriteReal(parameters.values[letter], 0, 5);
    WriteLineEnd();
  }
  return true;
}

}  // namespace

bool SelectFunctionKind(FunctionKind& kind) {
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
  const char answer = ReadAnswerKey("abg");
  if (answer == 0) return false;
  kind = answer;
  EntryWindow();
  ClearWindow();
  return true;
}

bool AskForAnotherEquation(char& answer) {
  MainWindow();
  MoveCursor(1, 16);
  WriteText("M\x94" "chten Sie eine weitere Gleichung eingeben (j/n): ");
  InputField(2, 54, 17);
  MoveCursor(2, 1);
  answer = ReadAnswerKey("jn");
  if (answer == 0) return false;
  EntryWindow();
  ClearWindow();
  return true;
}

bool ReadCoefficient(bool& ok) {
  ClearToLineEnd();
  ok = ReadReal(state.equations.coefficients[state.termIndex][state.equations.equationCount]);
  if (InputLineEscaped()) return false;
  if (!ok) RefuseEntry(2);
  return true;
}

bool ReadExponent(bool& ok) {
  ClearToLineEnd();  // a refused exponent would otherwise show through a shorter one
  int exponent = 0;
  const bool isWhole = ReadInteger(exponent);
  if (InputLineEscaped()) return false;
  if (isWhole) {
    state.equations.exponents[state.termIndex][state.equations.equationCount] =
        static_cast<int16_t>(exponent);
  }
  ok = isWhole && exponent >= 0 && exponent <= kMaxExponent;
  if (!ok) RefuseEntry(11);
  return true;
}

bool EnterPolynomial() {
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
    do {
      if (!ReadCoefficient(ok)) return false;
    } while (!ok);
    if (equations.coefficients[state.termIndex][equations.equationCount] == 0.0) {
      state.commandKey = kEquationDone;
    } else {
      WriteText(" * x hoch ");
      do {
        if (!ReadExponent(ok)) return false;
      } while (!ok);
      if (equations.exponents[state.termIndex][equations.equationCount] == 0) {
        state.commandKey = kEquationDone;
      }
    }
    if (state.termIndex < kMaxTerms && state.commandKey != kEquationDone) WriteText(" + ");
  } while (state.termIndex != kMaxTerms && state.commandKey != kEquationDone);
  EntryWindow();
  return true;
}

// The questions of the entry, from the kind to the parameter values; false when Esc left it.
bool AskEquations() {
  EquationSet& equations = state.equations;
  equations.equationCount = 1;
  std::memset(equations.coefficients, 0, sizeof equations.coefficients);
  std::memset(equations.exponents, 0, sizeof equations.exponents);
  int pass = 0;
  char answer = 'n';
  do {
    ClearWindow();
    answer = 'n';
    if (pass == 0 && !SelectFunctionKind(equations.kind)) return false;
    if (equations.kind == kRationalFunction && pass == 0) {
      ClearWindow();
      WriteText("Bitte geben Sie hier den Z\x84hler ein :");
      WriteLineEnd();
      if (!EnterPolynomial()) return false;
      equations.equationCount = 2;
      // EnterPolynomial leaves the cursor at the window's top left: the prompt replaces the first.
      WriteText("Bitte geben Sie hier den Nenner ein :");
      WriteLineEnd();
      if (!EnterPolynomial()) return false;
    } else if (equations.kind == kPolynomials) {
      ClearWindow();
      WriteText("Bitte geben Sie hier eine Gleichung ein :");
      WriteLineEnd();
      state.termIndex = 0;
      state.commandKey = kTermsGoOn;
      if (!EnterPolynomial()) return false;
      if (equations.equationCount < kEquationCount && !AskForAnotherEquation(answer)) return false;
      if (answer == 'j') ++equations.equationCount;
    }
    ++pass;
  } while (answer == 'j');
  state.equationsShown = true;

  if (equations.kind == kGeneralFunction) {
    equations.expressionText.clear();
    if (!EnterGeneralFunction(equations.expressionText, "f(x)")) return false;
    ScanParameters(equations.expressionText, state.parameters.used);
    if (!EnterParameterValues()) return false;
  }
  return true;
}

bool EnterEquations() {
  // Esc at any question puts everything back as it was before the entry began.
  const EquationSet equationsBefore = state.equations;
  const ParameterTable parametersBefore = state.parameters;
  const bool shownBefore = state.equationsShown;
  SetCursorShape(kCursorShown);
  const bool completed = AskEquations();
  if (!completed) {
    state.equations = equationsBefore;
    state.parameters = parametersBefore;
    state.equationsShown = shownBefore;
  }
  DiscardInputLine();  // numbers typed beyond the last term are not left for another dialog
  MainWindow();
  SetCursorShape(kCursorHidden);
  return completed;
}
