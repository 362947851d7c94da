#include "plot/input_dialogs.h"

#include <cmath>
#include <string>

#include "dialogs/number_input.h"
#include "expr/checker.h"
#include "expr/typed_expression.h"
#include "expr/parameter_scan.h"
#include "graph/command_bar.h"
#include "graph/graph_dialogs.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/speaker.h"
#include "plot/family_stepping.h"

namespace {

// The rectangle of the message box with its outer edges.
constexpr int kBoxLeft = 218, kBoxTop = 198, kBoxRight = 422, kBoxBottom = 302;
// The input field of the questions, and the wider one of the drawing range.
constexpr int kFieldX = 260, kFieldY = 270, kFieldWidth = 150;
constexpr int kRangeFieldX = 230, kRangeFieldWidth = 180;
constexpr int kEnteredTextLength = 20;
constexpr int kUnitLengthTextLength = 10;
// The drawing range that draws over the whole width: no range set.
constexpr double kNoRangeMin = -1000.0, kNoRangeMax = 1000.0;

// The picture under the message box, put back when the dialog is over.
SavedImage SaveBoxArea() {
  SavedImage image(ImageSize(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom));
  GetImage(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, image.data());
  return image;
}

void RestoreBoxArea(const SavedImage& image) {
  PutImage(kBoxLeft, kBoxTop, image.data(), kCopyPut);
}

// Asks the value of every family parameter in use, from A to Z.
void AskUsedParameters(GraphScreenState& visit) {
  ParameterTable& parameters = state.parameters;
  for (int letter = 0; letter < 26; ++letter) {
    if (!parameters.used[letter]) continue;
    SetTextStyle(kSmallFont, kHorizontalText, 5);
    visit.enteredText.clear();
    visit.promptText = std::string(1, static_cast<char>('A' + letter)) + " =";
    DrawMessageBox("Eingabe neuer", "Scharparameterwerte :", visit.promptText);
    visit.enteredText = ReadGraphText(kFieldX, kFieldY, kFieldWidth, false)
                            .substr(0, kEnteredTextLength);
    parameters.values[letter] = NumberTextValue(visit.enteredText);
    visit.redrawAfterCommand = true;
  }
}

// The two bounds of the drawing range, asked again after a beep while the left one lies right of
// the right one. Two equal bounds (two empty answers among them) leave no range.
void AskDrawingRange() {
  for (;;) {
    DrawMessageBox("Zeichnungsbereich", "linke Grenze :", "");
    state.xRangeMin = NumberTextValue(ReadGraphText(kRangeFieldX, kFieldY, kRangeFieldWidth, false));
    DrawMessageBox("Zeichnungsbereich", "rechte Grenze :", "");
    state.xRangeMax = NumberTextValue(ReadGraphText(kRangeFieldX, kFieldY, kRangeFieldWidth, false));
    if (state.xRangeMin <= state.xRangeMax) break;
    Beep();
  }
  if (state.xRangeMin == state.xRangeMax) {
    state.xRangeMin = kNoRangeMin;
    state.xRangeMax = kNoRangeMax;
  }
  state.askDrawingRange = false;
}

}  // namespace

void AskFamilyParameters(GraphScreenState& visit) {
  const SavedImage picture = SaveBoxArea();
  state.derivativeOrder = 0;
  visit.redrawAfterCommand = false;
  AskUsedParameters(visit);
  NoteFamilyValues();
  RestoreBoxArea(picture);
}

void AskNewFunction(GraphScreenState& visit) {
  const SavedImage picture = SaveBoxArea();
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  std::string answer;
  bool refused = false;
  for (;;) {
    DrawMessageBox("Eingabe einer", "neuen Funktion :", "f(x)=");
    const std::string typed = ReadGraphText(kFieldX, kFieldY, kFieldWidth, true, answer, refused);
    answer = typed;
    if (typed.empty()) break;
    const TypedExpression prepared = PrepareTypedExpression(typed);
    const ExpressionFault fault = FindExpressionFault(prepared.text);
    if (fault.kind == ExpressionFaultKind::None) {
      answer = prepared.text;  // in its normalised form
      break;
    }
    // Refused: asked again with the text kept, and the status bar says why.
    ShowStatusMessage(ExpressionFaultMessage(fault.kind, prepared.typedIndex[fault.position] + 1));
    refused = true;
  }
  if (!answer.empty()) state.equations.expressionText = answer;

  ScanParameters(state.equations.expressionText, state.parameters.used);
  if (!answer.empty()) ForgetFamilyValues();
  state.derivativeOrder = 0;
  visit.redrawAfterCommand = false;
  if (!answer.empty()) AskUsedParameters(visit);
  if (state.askDrawingRange) AskDrawingRange();
  RestoreBoxArea(picture);
}

void AskUnitLength(GraphScreenState&) {
  DrawMessageBox("Eingabe einer", "neuen L\x84ngeneinheit", "LE =");
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetColor(kBlack);
  SetFillStyle(kSolidFill, kWhite);
  SetTextJustify(kLeftText, kCentreText);
  const std::string answer =
      ReadGraphText(kFieldX, kFieldY, kFieldWidth, false).substr(0, kUnitLengthTextLength);
  const double value = NumberTextValue(answer);
  // nearbyint rounds to the nearest, halves to the even neighbour.
  if (value >= 1.0 && value <= 3000.0) state.unitLength = static_cast<int16_t>(std::nearbyint(value));
  // The picture stays as it is: the command has asked for the whole screen to be built again.
}
