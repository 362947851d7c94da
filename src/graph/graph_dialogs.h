// The graph screen's own dialogs: a message box over the middle of the picture, a white input
// field, and a line of text read in it.
#pragma once

#include <string>

// The box with the title "Kurvino" and three lines, in 218..422 x 198..302. It does not save what
// it covers; the callers do.
void DrawMessageBox(const std::string& line1, const std::string& line2, const std::string& line3);

// A white field with a sunken border from (x, y), `width` by `height` pixels.
void DrawInputField(int x, int y, int width, int height);


// Reads a text in a field at (x, y), `width` pixels wide and 20 high, until Enter (or, in
// expression mode, the blank key, which also sets askDrawingRange). Number mode takes a decimal
// number, expression mode the characters of a general expression in lower case; a ',' is taken
// as '.'. The field starts with the `kept` text (a refused text, or the key that opened the
// field); with `statusShown`, the first key clears the status bar's message (the one about the
// kept text).
std::string ReadGraphText(int x, int y, int width, bool expressionMode, const std::string& kept = "",
                          bool statusShown = false);
