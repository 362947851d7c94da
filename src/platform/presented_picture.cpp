/*
 * Separates a small comparable state from the costlier drawing. PresentedPicture takes only the
 * blink phase and the pointer's presence from that state and reads cells, cursor and positions
 * from the machine again, so the machine must not change between CurrentShownState and the
 * drawing.
 */
#include "platform/presented_picture.h"

#include <algorithm>

#include "platform/overlay.h"

namespace {

bool AnyBlinkingCell(const TextScreen& text) {
  return std::any_of(text.cells.begin(), text.cells.end(), [](const TextCell& cell) { return cell.blink; });
}

}  // namespace

ShownState CurrentShownState(const Machine& m, uint64_t nowMs) {
  ShownState state;
  state.screenVersion = m.screenVersion;
  if (m.mode == ScreenMode::Text) {
    const bool cursorShown = TextCursorShown(m.text);
    state.blinks = cursorShown || AnyBlinkingCell(m.text);
    // Stays false when nothing blinks, so that the passing of time alone does not make two states
    // differ.
    if (state.blinks) state.blinkOn = (nowMs / kBlinkHalfMs) % 2 == 0;
    if (cursorShown) {
      state.cursorColumn = m.text.windowLeft + m.text.cursorX - 1;
      state.cursorRow = m.text.windowTop + m.text.cursorY - 1;
    }
  }
  state.pointerShown = m.mouse.installed && m.mouse.visibility == 0;
  if (state.pointerShown) {
    state.pointerX = m.mouse.x;
    state.pointerY = m.mouse.y;
  }
  return state;
}

Picture PresentedPicture(const Machine& m, const ShownState& state) {
  Picture picture = RenderScreen(m, state.blinkOn);
  if (m.mode == ScreenMode::Text && state.blinkOn) DrawTextCursor(picture, m.text);
  // Drawn last: in text mode it redraws the whole cell and so covers a cursor there.
  if (state.pointerShown) DrawMousePointer(picture, m);
  return picture;
}
