#include "plot/printing.h"

#include "graph/coordinates.h"
#include "platform/colours.h"
#include "platform/command.h"
#include "platform/graphics.h"
#include "platform/speaker.h"

namespace {

// The operating system's screen-printing program, loaded high, for a DeskJet printer.
constexpr const char* kPrintPreparation = "lh C:\\dos\\graphics deskjet /r";
// The half width of an arrowhead.
constexpr int kArrowSize = 4;

}  // namespace

void PreparePrinting() {
  const CommandResult result = RunCommand(kPrintPreparation);
  if (result.startError != 0) {
    Beep();
  } else if (result.exitCode != 0) {
    Beep();
    Beep();
  }
}

void PrintFrame() {
  SetColor(kBlack);
  // One pixel outside the left and bottom cut lines, two outside the top and right ones.
  Rectangle(state.cutLeft - 1, state.cutTop - 2, state.cutRight + 2, state.cutBottom + 1);
  const int axisRow = OriginRow();
  const int axisColumn = OriginColumn();
  Line(state.cutRight, axisRow, state.cutRight - kArrowSize, axisRow - kArrowSize);
  Line(state.cutRight, axisRow, state.cutRight - kArrowSize, axisRow + kArrowSize);
  Line(axisColumn, state.cutTop, axisColumn - kArrowSize, state.cutTop + kArrowSize);
  Line(axisColumn, state.cutTop, axisColumn + kArrowSize, state.cutTop + kArrowSize);
}
