/*
 * Leads the key chosen in the main menu to the screen or dialog that carries it out, and keeps the
 * shared program state in step when equations are entered, loaded or drawn. Entering and loading
 * raise drawItemsEnabled; it is lowered again where there turns out to be nothing to draw. Drawing
 * and integrals test the equation set here once more, because the menu accepts their keys even
 * while it hides the items. After the quit dialog, Esc stays in menuKey only if quitting was
 * confirmed.
 */
#include "shell/menu_dispatch.h"

#include "entry/equation_entry.h"
#include "entry/input_field.h"
#include "entry/unit_length_entry.h"
#include "expr/parameter_scan.h"
#include "plot/graph_screen.h"
#include "integral/integral_screen.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "shell/equation_file.h"
#include "shell/options.h"
#include "state/program_state.h"
#include "shell/save_dialog.h"

namespace {

void EnterNewEquations() {
  HideMousePointer();
  if (!EnterEquations()) {  // left by Esc: the equations are as they were
    ShowMousePointer();
    return;
  }
  state.drawItemsEnabled = true;
  // A general function without text cannot be drawn, so it is turned into no function and the draw
  // items go.
  if (state.equations.kind == kGeneralFunction && state.equations.expressionText.empty()) {
    state.equations.kind = kNoFunction;
    state.drawItemsEnabled = false;
  }
  ShowMousePointer();
}

// A set loaded from a file can hold polynomial values under no kind; there is nothing to draw then.
void DrawGraphs() {
  if (!EquationSetIsEmpty() && state.equations.kind != kNoFunction) {
    // Cleared on every drawing, so that an earlier 'j' does not carry over. The question comes
    // only for two or more polynomials; otherwise the flag stays false.
    state.allInOnePicture = false;
    if (state.equations.equationCount > 1 && state.equations.kind == kPolynomials) {
      AskAllInOne(state.allInOneAnswer);
      if (state.allInOneAnswer == 'j') state.allInOnePicture = true;
    }
    StartGraphics();
    RunGraphScreen(state.equations.kind);
  } else {
    NoEquationMessage();
    state.drawItemsEnabled = false;
  }
  ShowMousePointer();
}

// When the file cannot be read, the set comes back from the record as it stands: the set last
// saved or loaded, or all zeros.
void LoadEquations() {
  state.allInOnePicture = false;
  state.equationsShown = true;
  state.drawItemsEnabled = true;
  const bool read = ReadEquationFile(state.fileRecord, EquationFileName(state.drive));
  RestoreEquationSet(state.fileRecord, state.equations);
  // The used parameters follow from the expression text, so they are scanned again after the set
  // has been replaced.
  ScanParameters(state.equations.expressionText, state.parameters.used);
  // The reference is taken from the restored set, not from the file's bytes: a count of 9 in the
  // file, restored as 5, is no unsaved change. After a failed read the reference stays.
  if (read) NoteEquationsSaved();
}

}  // namespace

void AskAllInOne(char& answer) {
  MoveCursor(1, 20);
  WriteText("Sollen die Graphen in ein Bild gezeichnet werden (j/n): ");
  InputField(2, 59, 21);
  MoveCursor(2, 1);
  SetCursorShape(kCursorShown);
  do {
    answer = static_cast<char>(ReadKeyCode());
  } while (answer != 'j' && answer != 'n');
  WriteChar(static_cast<uint8_t>(answer));
  SetCursorShape(kCursorHidden);
  MainWindow();
}

void DispatchMenuCommand(char& menuKey) {
  switch (menuKey) {
    case 'G':
      EnterNewEquations();
      break;
    case 'E':
      EnterUnitLength(state.unitLength);
      break;
    case 'I':
      if (state.equations.kind == kGeneralFunction) IntegralScreen(RunGraphScreen);
      break;
    case 'Z':
      DrawGraphs();
      break;
    case 'L':
      LoadEquations();
      break;
    case 'S':
      SaveDialog();
      break;
    case 'O':
      OptionsDialog();
      break;
    case kKeyEsc:
      QuitDialog(state.quitConfirmed);
      if (!state.quitConfirmed) menuKey = 0;
      break;
    default:
      break;
  }
}
