/*
 * Two strips copied from the drawn axes serve as the crosshair's bars, and ToggleCrosshair is the
 * one place that puts them on the picture. The flags and position kept in state decide whether a
 * toggle is due.
 */
#include "graph/crosshair.h"

#include "graph/coordinates.h"
#include "platform/graphics.h"
#include "platform/mouse.h"

namespace {

void CaptureImage(SavedImage& image, int x1, int y1, int x2, int y2) {
  image.assign(ImageSize(x1, y1, x2, y2), 0);
  GetImage(x1, y1, x2, y2, image.data());
}

}  // namespace

void CaptureCrosshair() {
  if (!state.crossImagesPending) return;
  CaptureImage(state.crossImageX, 50, kCentreRow, 70, kCentreRow);
  CaptureImage(state.crossImageY, kCentreColumn, 50, kCentreColumn, 70);
  MouseCall(state.mouse);
  if (25 < state.mouse.x && state.mouse.x < 615 && 25 < state.mouse.y && state.mouse.y < 440) {
    HideMousePointer();
  }
  state.crossImagesPending = false;
}

void ToggleCrosshair(int x, int y) {
  // The bars exist once the first picture of the run has been prepared.
  if (state.crossImageX.empty() || state.crossImageY.empty()) return;
  // The strips are 21 pixels long, so starting 10 before the point centres them: at (100, 200)
  // they cover columns 90 to 110 and rows 190 to 210.
  PutImage(x - 10, y, state.crossImageX.data(), kXorPut);
  PutImage(x, y - 10, state.crossImageY.data(), kXorPut);
}

void DrawCrosshair(int x, int y) {
  // Must run before the new position is recorded, since erasing toggles at the old one.
  EraseCrosshair();
  ToggleCrosshair(x, y);
  state.crosshairDrawn = true;
  state.crosshairDrawnX = static_cast<int16_t>(x);
  state.crosshairDrawnY = static_cast<int16_t>(y);
}

void EraseCrosshair() {
  if (!state.crosshairDrawn) return;
  ToggleCrosshair(state.crosshairDrawnX, state.crosshairDrawnY);
  state.crosshairDrawn = false;
}

void ForgetCrosshair() {
  state.crosshairDrawn = false;
  state.crosshairTakenOff = false;
}

void ShowCrosshairOverlay(bool shown) {
  // crosshairDrawn stays set while the crosshair is off, and crosshairTakenOff keeps a repeated
  // call from toggling it back.
  if (!shown && state.crosshairDrawn && !state.crosshairTakenOff) {
    ToggleCrosshair(state.crosshairDrawnX, state.crosshairDrawnY);
    state.crosshairTakenOff = true;
  } else if (shown && state.crosshairTakenOff) {
    ToggleCrosshair(state.crosshairDrawnX, state.crosshairDrawnY);
    state.crosshairTakenOff = false;
  }
}
