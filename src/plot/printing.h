// The print layout: the screen-print program prepared ("D") and the frame around the cut picture
// ("R").
#pragma once

// Runs the screen-print preparation through the command interpreter: one beep when it cannot be
// started, two when it ends with an error.
void PreparePrinting();

// The black frame just outside the cut lines and the arrowheads of the two axes at them.
void PrintFrame();
