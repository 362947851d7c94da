#include "plot/plot_equation.h"

#include "graph/graph_clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

// Not built yet: the sweep and the command loop. Until then a visit shows the prepared picture
// with its live clock and ends on Esc without asking for a rebuild. Like the command wait it
// stands for, it shows the mouse pointer while it waits (the crosshair capture may have hidden it)
// and leaves it shown, so the main menu has its pointer back after the graph screen.
void PlotEquation(const ExponentTable&, const CoefficientTable&, int, FunctionKind) {
  ShowMousePointer();
  state.commandKey = 0;
  while (state.commandKey != 27) {
    MouseCall(state.mouse);
    ShowGraphClock();
    if (KeyWaiting()) state.commandKey = static_cast<char>(ReadKeyCode());
  }
  state.redrawPending = false;
}
