/*
 * Leaves the field as the current window, with its colours still set.
 */
#include "entry/input_field.h"

#include "platform/colours.h"
#include "platform/text_screen.h"

void InputField(int width, int x, int y) {
  SetWindow(x, y + 1, x + width, y + 1);
  SetTextColour(kBlack);
  SetBackground(kCyan);
  ClearWindow();
}
