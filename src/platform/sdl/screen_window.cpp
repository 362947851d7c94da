#include "platform/sdl/screen_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The largest 4:3 rectangle centred in a width x height area.
SDL_Rect FourByThree(int width, int height) {
  const int w = std::min(width, height * 4 / 3);
  const int h = w * 3 / 4;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

ScreenWindow::ScreenWindow(double scale, bool fullScreen) {
  int width = static_cast<int>(640 * scale), height = static_cast<int>(480 * scale);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Room for the window's title bar and frame.
    const SDL_Rect fit = FourByThree(std::min(width, usable.w - 16), std::min(height, usable.h - 48));
    if (fit.w > 0) width = fit.w, height = fit.h;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Kurvino", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) Fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) Fail("cannot draw into the window");
}

ScreenWindow::~ScreenWindow() {
  if (sharp_) SDL_DestroyTexture(sharp_);
  if (picture_) SDL_DestroyTexture(picture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void ScreenWindow::PrepareTextures(int width, int height, const SDL_Rect& area) {
  if (width != pictureWidth_ || height != pictureHeight_) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!picture_) Fail("cannot make the picture texture");
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    pictureWidth_ = width;
    pictureHeight_ = height;
  }
  // Whole factors keep the pixels sharp; only the last step to the area, at most a factor under
  // two, is smoothed.
  const int sharpWidth = width * std::max(1, area.w / width);
  const int sharpHeight = height * std::max(1, area.h / height);
  if (sharpWidth != sharpWidth_ || sharpHeight != sharpHeight_) {
    if (sharp_) SDL_DestroyTexture(sharp_);
    sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, sharpWidth, sharpHeight);
    if (!sharp_) Fail("cannot make the picture texture");
    SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
    sharpWidth_ = sharpWidth;
    sharpHeight_ = sharpHeight;
  }
}

void ScreenWindow::Present(const Picture& picture) {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const SDL_Rect area = FourByThree(outputWidth, outputHeight);
  if (area.w <= 0 || area.h <= 0) return;
  PrepareTextures(picture.width, picture.height, area);
  SDL_UpdateTexture(picture_, nullptr, picture.pixels.data(), picture.width * 4);
  SDL_SetRenderTarget(renderer_, sharp_);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, sharp_, nullptr, &area);
  SDL_RenderPresent(renderer_);
}

void ScreenWindow::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ScreenWindow::PictureFraction(int windowX, int windowY, double& u, double& v) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const SDL_Rect area = FourByThree(width, height);
  u = area.w > 0 ? static_cast<double>(windowX - area.x) / area.w : 0;
  v = area.h > 0 ? static_cast<double>(windowY - area.y) / area.h : 0;
}
