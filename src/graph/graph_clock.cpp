#include "graph/graph_clock.h"

#include <string>

#include "graph/coordinates.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/mouse.h"

namespace {

// Minutes and seconds with two digits, the hour without a leading zero: 9:05:07.
std::string ClockText(int hour, int minute, int second) {
  return std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
         (second < 10 ? ":0" : ":") + std::to_string(second);
}

}  // namespace

void ShowGraphClock() {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  ReadClock(hour, minute, second, hundredths);
  if (second == state.clockSecond || state.frameMargin != kFrameWidth) return;
  // The mouse pointer over the clock would be drawn into the picture.
  const bool pointerOnClock = state.mouse.y > 440 && state.mouse.x < 110;
  if (pointerOnClock) HideMousePointer();
  state.clockSecond = static_cast<int16_t>(second);
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(20, 460, 100, 480);
  SetTextStyle(kScriptFont, kHorizontalText, 1);
  SetTextJustify(kLeftText, kCentreText);
  const std::string text = ClockText(hour, minute, second);
  SetColor(kBlack);
  OutTextXY(22, 467, text);
  SetColor(kLightCyan);
  OutTextXY(20, 465, text);
  if (pointerOnClock) ShowMousePointer();
}
