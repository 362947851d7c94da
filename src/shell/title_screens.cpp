#include "shell/title_screens.h"

#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/speaker.h"
#include "state/program_state.h"

namespace {

// The dissolving changes this many random pixels between two short pauses, so that it takes
// about a minute to eat the picture away rather than a blink.
constexpr int kTwinklePixelsPerPause = 250;
constexpr int kTwinklePauseMs = 20;

// The time of day in ten-second units, 0 .. 8639.
int TenSeconds() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  ReadClock(hour, minute, second, hundredths);
  return hour * 360 + minute * 6 + second / 10;
}

// Once two ten-second units have passed since `start`, fades random pixels inside the grey border
// until a key is waiting: the blue hatch to black, the white letters to green. The key stays
// waiting for the caller.
void Twinkle(int start) {
  if (TenSeconds() - start <= 1) return;
  for (int count = 1; !KeyWaiting(); ++count) {
    const int x = RandomBelow(580) + 29;
    const int y = RandomBelow(422) + 29;
    const int colour = GetPixel(x, y);
    if (colour == kBlue) {
      PutPixel(x, y, kBlack);
    } else if (colour == kWhite) {
      PutPixel(x, y, kGreen);
    }
    if (count % kTwinklePixelsPerPause == 0) Wait(kTwinklePauseMs);
  }
}

// Switches to graphics and draws the title: a grey hatch border, a blue hatch inside, the name.
void DrawTitlePicture() {
  StartGraphics();
  SetFillStyle(kLightBackslashFill, kLightGrey);
  Bar(1, 1, GetMaxX(), GetMaxY());
  SetFillStyle(kLightBackslashFill, kBlue);
  Bar(30, 29, GetMaxX() - 30, GetMaxY() - 29);
  SetColor(kWhite);
  SetTextJustify(kCentreText, kCentreText);
  SetTextStyle(kGothicFont, kHorizontalText, 12);
  OutTextXY(GetMaxX() / 2, GetMaxY() / 3 - 50, "Kurvino");
}

// The exit screen's grid of 20 x 20 pixel squares.
constexpr int kExitColumns = 32;
constexpr int kExitRows = 24;

// The square after (column, row) in reading order; after the last comes the first.
void StepToNextSquare(int& column, int& row) {
  if (++column > kExitColumns) {
    column = 1;
    if (++row > kExitRows) row = 1;
  }
}

}  // namespace

void ShowTitleScreen() {
  state.dialogKey = kNoKey;
  DrawTitlePicture();
  // Ten to twenty seconds; across midnight the difference stays negative and only a key ends it.
  const int start = TenSeconds();
  while (!KeyWaiting() && TenSeconds() - start < 2) {
  }
  if (!KeyWaiting()) Twinkle(start);
  // Enter leaves; after any other key only "X" followed by Enter does.
  while (ReadKeyCode() != kKeyEnter) {
    uint8_t key = 0;
    do {
      Twinkle(start);
      key = ReadKeyCode();
    } while (key != 'X');
  }
  CloseGraph();
}

// Every square is blacked out exactly once: a random pick that is already black walks on to the
// next square that is not.
void ShowExitScreen() {
  DrawTitlePicture();
  bool black[kExitRows + 1][kExitColumns + 1] = {};
  SetFillStyle(kSolidFill, kBlack);
  for (int n = 0; n < kExitColumns * kExitRows; ++n) {
    int column = RandomBelow(kExitColumns) + 1;
    int row = RandomBelow(kExitRows) + 1;
    while (black[row][column]) StepToNextSquare(column, row);
    black[row][column] = true;
    const int x = (column - 1) * 20;
    const int y = (row - 1) * 20;
    Bar(x, y + 1, x + 20, y + 21);
    Wait(2);
  }
  CloseGraph();
}
