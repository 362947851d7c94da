#include "graph/graph_labels.h"

#include <string>

#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "state/program_state.h"

namespace {

// Five labels at most: f(x) to f''''(x).
constexpr int kLastLabel = 4;
// A label covers at most the square of 41 x 41 pixels around the pointer.
constexpr int kLabelReach = 20;

// f(x), f'(x), f''(x), ...
std::string LabelText(int apostrophes) {
  // Appended in place: g++ -O3 sees no bound on the count in a sum of strings and warns
  // (-Wrestrict) of an overlap that cannot happen.
  std::string text = "f";
  text.append(apostrophes, '\'');
  return text + "(x)";
}

bool InLabelZone(int x, int y) {
  const int f = state.frameMargin;
  return f + 20 < x && x < 620 - f && f + 20 < y && y < 460 - f;
}

// The function text of a general expression at the top left of the picture, inside the cut lines.
void WriteFunctionText() {
  SetTextJustify(kLeftText, kCentreText);
  const int f = state.frameMargin;
  OutTextXY(state.cutLeft + f + 10, state.cutTop + f + 10,
            "f(x) = " + state.equations.expressionText);
}

// The labels take no keys. Keys typed while a label hangs at the pointer are dropped, so that none
// of them waits in the queue and runs as a command (Esc, quitting, "B" again) once the labels are
// over.
void DropTypedKeys() {
  while (KeyWaiting()) ReadKeyCode();
}

// Reads the mouse until the label in hand has something to do: the pointer moved within the zone,
// the left button went down within it, or the right button went down anywhere. A left click
// outside the zone is passed over.
void PollForLabel(int n) {
  MouseState& mouse = state.mouse;
  for (;;) {
    const int lastX = mouse.x, lastY = mouse.y;
    MouseCall(mouse);
    if (n > kLastLabel) mouse.buttons = 2;  // no sixth label: as if the right button ended it
    const bool inZone = InLabelZone(mouse.x, mouse.y);
    const bool moved = mouse.x != lastX || mouse.y != lastY;
    if ((moved && inZone) || (mouse.buttons == 1 && inZone) || mouse.buttons == 2) return;
    DropTypedKeys();
  }
}

}  // namespace

void LabelGraphs() {
  MouseState& mouse = state.mouse;
  SetColor(state.invertedPicture ? kBlack : kWhite);
  SetTextStyle(11, kHorizontalText, 1);  // no such font: the 8 x 8 bitmap font
  if (state.equations.kind == kGeneralFunction) WriteFunctionText();
  // Without a mouse driver no label could ever be moved, fixed or dropped: the command would wait
  // for ever. The function text is all it writes then.
  if (!MouseInstalled()) return;

  int n = -1;
  do {
    WaitRelease(mouse);
    bool first = true;
    ++n;
    const std::string label = LabelText(n);
    SetTextStyle(kSmallFont, kHorizontalText, 4);
    SetTextJustify(kCentreText, kCentreText);
    // The label in hand, where it is drawn and what it covers there.
    int labelX = 0, labelY = 0;
    SavedImage background;
    do {
      PollForLabel(n);
      if (!first) {
        PutImage(labelX - kLabelReach, labelY - kLabelReach, background.data(), kCopyPut);
        background.clear();
      }
      if (mouse.buttons != 2) {
        labelX = mouse.x;
        labelY = mouse.y;
        background.resize(ImageSize(labelX - kLabelReach, labelY - kLabelReach,
                                    labelX + kLabelReach, labelY + kLabelReach));
        GetImage(labelX - kLabelReach, labelY - kLabelReach, labelX + kLabelReach,
                 labelY + kLabelReach, background.data());
        OutTextXY(labelX, labelY, label);
      }
      first = false;
    } while (mouse.buttons != 1 && mouse.buttons != 2);
    // A left click leaves the label where it is drawn; its background is forgotten.
  } while (mouse.buttons != 2);
  WaitRelease(mouse);
}
