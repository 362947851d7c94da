// The coloured one-line field in which a single key or a short entry is typed.
#pragma once

// A black-on-cyan field of width + 1 cells in screen columns x .. x + width of screen row y + 1
// (callers pass the row above the field), cleared, with the cursor in its first cell.
void InputField(int width, int x, int y);
