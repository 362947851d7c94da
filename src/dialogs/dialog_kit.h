// The pieces every text-mode screen is built from: the main window, the double-line frame, the
// shadowed dialog box, the status clock, the two warning tones and the button hit test.
//
// Screen layout: the main window covers columns 3..78, rows 3..23, cyan on blue; the status clock
// stands in columns 1..9 of row 25, light cyan on red. A dialog box is drawn over the main window
// with a black shadow, a frame window with a double-line frame, and an inner window for its texts.
#pragma once

#include <cstdint>

// Frame characters of code page 437.
constexpr uint8_t kFrameTopLeft = 201;      // ╔
constexpr uint8_t kFrameTopRight = 187;     // ╗
constexpr uint8_t kFrameBottomLeft = 200;   // ╚
constexpr uint8_t kFrameBottomRight = 188;  // ╝
constexpr uint8_t kFrameHorizontal = 205;   // ═
constexpr uint8_t kFrameVertical = 186;     // ║
constexpr uint8_t kSingleHorizontal = 196;  // ─

// The main window in cyan on blue; it does not clear.
void MainWindow();
// A double-line frame from (x1, y1) to (x2, y2) of the current window, in the current colours.
void DoubleFrame(int x1, int y1, int x2, int y2);

// A dialog box in screen cells: the frame from (left, top) to (right, bottom), drawn with its
// inside in textColour on background. Its black shadow lies one row below and two columns to the
// right of the frame; at its left end it starts shadowInset columns right of the frame's left edge.
struct ShadowedBox {
  int left, top, right, bottom;
  int textColour, background;
  int shadowInset = 2;
};
// Draws the shadow (blanked in black, in the text colour current before), the frame and the blanked
// inside; ends with the inside, one cell within the frame, as the current window in the box's
// colours.
void DrawShadowedBox(const ShadowedBox& box);
// The time in the status clock; ends with the main window current.
void ShowClock();
// A rejected key: a falling tone from 6000 Hz to 1000 Hz.
void ErrorTone();
// A message is shown: falling steps from 4050 Hz to 450 Hz.
void AlertTone();

// A button of a dialog box covering cells column1..column2 of screen row `row` is hit by a reading
// at (x, y) in driver units.
bool ButtonHit(int x, int y, int row, int column1, int column2);
