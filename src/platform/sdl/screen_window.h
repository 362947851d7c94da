// The window that shows the machine's picture: 4:3, titled "Kurvino", black bars around the
// picture when the window has another shape.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render.h"

class ScreenWindow {
 public:
  // A window of `scale` times 640 x 480, made smaller if the display cannot hold it.
  ScreenWindow(double scale, bool fullScreen);
  ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Shows the picture stretched to the 4:3 area, as a VGA monitor stretches both the 400 lines of
  // text mode and the 480 of graphics mode to the same screen. Only the rows that differ from the
  // picture shown before are sent to the display, unless `whole` (the window was uncovered,
  // resized or reset) asks for all of it.
  void Present(const Picture& picture, bool whole);
  void ToggleFullScreen();
  // Where a window point lies in the picture, as fractions of its width and height (outside the
  // picture below 0 or above 1).
  void PictureFraction(int windowX, int windowY, double& u, double& v) const;
  // Asks in a box of the desktop whether to close the window although the equations are not
  // saved: true for "Beenden" (Enter), false for "Abbrechen" (Esc). True when no box can be shown,
  // so that the window can always be closed.
  bool ConfirmCloseWithUnsavedWork();

 private:
  // Fills rows [first, last) of the stretched picture in `stretched_`.
  void StretchRows(const Picture& picture, int first, int last);

  SDL_Window* window_ = nullptr;
  // Drawn into the window's own surface rather than through a renderer, so that a change of a few
  // cells (the clock's second) costs a few rows, not a whole frame: on a display without a
  // graphics card every full frame is stretched and copied by the processor.
  Picture shown_;                    // the picture last presented
  SDL_Rect area_{};                  // where it stands in the window
  std::vector<uint32_t> stretched_;  // the picture at the area's size, 0xRRGGBB
  std::vector<int> sourceColumn_;    // for each column of the area, the picture's column
};
