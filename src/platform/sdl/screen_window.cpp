#include "platform/sdl/screen_window.h"

#include <algorithm>
#include <cstdio>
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
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) Fail("cannot draw into the window");
}

ScreenWindow::~ScreenWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void ScreenWindow::Present(const Picture& picture) {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const SDL_Rect area = FourByThree(outputWidth, outputHeight);
  if (area.w <= 0 || area.h <= 0 || picture.width <= 0 || picture.height <= 0) return;

  // Whole factors keep the pixels sharp; only the last step to the area, less than a factor of
  // two, is smoothed (the 400 lines of text mode to the height of 480, for one).
  const int factorX = std::max(1, area.w / picture.width), factorY = std::max(1, area.h / picture.height);
  const int width = picture.width * factorX, height = picture.height * factorY;
  if (width != textureWidth_ || height != textureHeight_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) Fail("cannot make the picture texture");
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    textureWidth_ = width;
    textureHeight_ = height;
  }
  enlarged_.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < picture.height; ++y) {
    uint32_t* row = &enlarged_[static_cast<size_t>(y) * factorY * width];
    const uint32_t* source = &picture.pixels[static_cast<size_t>(y) * picture.width];
    for (int x = 0; x < width; ++x) row[x] = source[x / factorX];
    for (int copy = 1; copy < factorY; ++copy) std::copy_n(row, width, row + copy * width);
  }
  SDL_UpdateTexture(texture_, nullptr, enlarged_.data(), width * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &area);
  SDL_RenderPresent(renderer_);
}

void ScreenWindow::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool ScreenWindow::ConfirmCloseWithUnsavedWork() {
  constexpr int kClose = 1, kCancel = 0;
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Abbrechen"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kClose, "Beenden"},
  };
  const SDL_MessageBoxData box = {
      SDL_MESSAGEBOX_WARNING, window_, "Kurvino",
      "Die Gleichungen sind seit dem letzten Speichern oder Laden ge\u00e4ndert worden.\n"
      "Wollen Sie Kurvino trotzdem beenden?",
      SDL_arraysize(buttons), buttons, nullptr};
  int chosen = kCancel;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    std::fprintf(stderr, "kurvino: cannot ask before closing: %s\n", SDL_GetError());
    return true;
  }
  return chosen == kClose;
}

void ScreenWindow::PictureFraction(int windowX, int windowY, double& u, double& v) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const SDL_Rect area = FourByThree(width, height);
  u = area.w > 0 ? static_cast<double>(windowX - area.x) / area.w : 0;
  v = area.h > 0 ? static_cast<double>(windowY - area.y) / area.h : 0;
}
