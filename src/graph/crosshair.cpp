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
