// What the VGA and the mouse driver show over the screen memory: the blinking text cursor and the
// mouse pointer. Drawn into the presented picture only, never into the machine.
#pragma once

#include "platform/machine.h"
#include "platform/render.h"

// The text cursor's scan lines in the cell at the cursor, in that cell's text colour. Nothing
// when the shape hides it or the cursor is off the screen.
void DrawTextCursor(Picture& picture, const TextScreen& text);

// The mouse pointer at the driver's position: in text mode the cell under it with its colours
// inverted, in graphics mode an arrow.
void DrawMousePointer(Picture& picture, const Machine& machine);

// True when the text cursor shows (its shape does not hide it).
bool TextCursorShown(const TextScreen& text);
