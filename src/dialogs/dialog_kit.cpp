/*
 * Draws and sounds the parts shared by the text screens. The drawing functions work on the text
 * screen's current window and colours: DrawShadowedBox leaves the box's inside current, while
 * ShowClock ends in MainWindow, so a caller drawing in a box must select its window again after
 * ShowClock.
 */
#include "dialogs/dialog_kit.h"

#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

void MainWindow() {
  SetWindow(3, 3, 78, 23);
  SetTextColour(kCyan);
  SetBackground(kBlue);
}

void DoubleFrame(int x1, int y1, int x2, int y2) {
  for (int row : {y1, y2}) {
    for (int column = x1 + 1; column <= x2; ++column) {
      MoveCursor(column, row);
      WriteChar(kFrameHorizontal);
    }
  }
  for (int column : {x1, x2}) {
    for (int row = y1 + 1; row <= y2 - 1; ++row) {
      MoveCursor(column, row);
      WriteChar(kFrameVertical);
    }
  }
  // Corners come last, since the horizontal runs have already written a plain line character at
  // x2.
  MoveCursor(x1, y1);
  WriteChar(kFrameTopLeft);
  MoveCursor(x1, y2);
  WriteChar(kFrameBottomLeft);
  MoveCursor(x2, y1);
  WriteChar(kFrameTopRight);
  MoveCursor(x2, y2);
  WriteChar(kFrameBottomRight);
}

void DrawShadowedBox(const ShadowedBox& box) {
  SetWindow(box.left + box.shadowInset, box.top + 1, box.right + 2, box.bottom + 1);
  SetBackground(kBlack);
  ClearWindow();
  // One column to spare on the right, so that the frame's last corner does not wrap the cursor.
  SetWindow(box.left, box.top, box.right + 1, box.bottom);
  SetBackground(box.background);
  SetTextColour(box.textColour);
  // Positions count from the window's corner: a box from column 10 to 40 has its right frame edge
  // at column 31.
  DoubleFrame(1, 1, box.right - box.left + 1, box.bottom - box.top + 1);
  SetWindow(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
  ClearWindow();
}

void ShowClock() {
  SetWindow(1, 25, 9, 25);
  SetBackground(kRed);
  SetTextColour(kLightCyan);
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  ReadClock(hour, minute, second, hundredths);
  MoveCursor(1, 1);
  WriteInteger(hour);
  WriteChar(':');
  WriteInteger(minute / 10);
  WriteInteger(minute % 10);
  WriteChar(':');
  WriteInteger(second / 10);
  WriteInteger(second % 10);
  MainWindow();
}

void ErrorTone() {
  StartTone(6000);
  Wait(50);
  for (int frequency = 5900; frequency >= 1000; frequency -= 100) {
    StartTone(frequency);
    Wait(3);
  }
  StopTone();
}

void AlertTone() {
  for (int i = 1; i <= 10; ++i) {
    StartTone(4500 - 450 * i);  // the tenth step asks for 0 Hz, which the speaker ignores
    Wait(30);
  }
  StopTone();
}

bool ButtonHit(int x, int y, int row, int column1, int column2) {
  // A cell is 8 units wide and counted from zero: row 5 needs y to be exactly 32, and columns 10
  // to 12 take x from 72 to 88.
  return y == 8 * (row - 1) && x >= 8 * (column1 - 1) && x <= 8 * (column2 - 1);
}
