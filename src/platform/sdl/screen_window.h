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
  // text mode and the 480 of graphics mode to the same screen.
  void Present(const Picture& picture);
  void ToggleFullScreen();
  // Where a window point lies in the picture, as fractions of its width and height (outside the
  // picture below 0 or above 1).
  void PictureFraction(int windowX, int windowY, double& u, double& v) const;
  // Asks in a box of the desktop whether to close the window although the equations are not
  // saved: true for "Beenden" (Enter), false for "Abbrechen" (Esc). True when no box can be shown,
  // so that the window can always be closed.
  bool ConfirmCloseWithUnsavedWork();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the picture enlarged by whole factors, without smoothing
  int textureWidth_ = 0, textureHeight_ = 0;
  std::vector<uint32_t> enlarged_;
};
