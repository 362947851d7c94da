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

// Where row y of an area `areaHeight` rows high samples a picture `height` rows high: rows are
// first repeated by whole factors, which keeps pixels sharp, and only the rest of the step, less
// than a factor of two (the 400 lines of text mode to 480), is smoothed between the picture's
// rows `top` and `bottom`, the lower one weighing `weight` / 256.
void SourceRows(int y, int height, int areaHeight, int& top, int& bottom, int& weight) {
  const int factor = std::max(1, areaHeight / height);
  const int enlarged = height * factor;
  // The centre of row y in the enlarged picture's rows, in 256ths, less half a row.
  const int64_t position = std::max<int64_t>(0, (2 * y + 1) * int64_t{enlarged} * 128 / areaHeight - 128);
  const int row = std::min<int>(static_cast<int>(position / 256), enlarged - 1);
  const int next = std::min(row + 1, enlarged - 1);
  top = row / factor;
  bottom = next / factor;
  weight = top == bottom ? 0 : static_cast<int>(position % 256);
}

// a and b (0xRRGGBB) mixed with b weighing weight / 256.
uint32_t Blend(uint32_t a, uint32_t b, int weight) {
  const uint32_t w = static_cast<uint32_t>(weight), v = 256 - w;
  const uint32_t redBlue = (((a & 0xFF00FF) * v + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
  const uint32_t green = (((a & 0x00FF00) * v + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
  return redBlue | green;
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
  // X's own surface takes the changed rows alone; a surface kept in a texture of a renderer
  // would send the whole frame again for each of them. Other drivers (Wayland) have no surface of
  // their own and keep the texture.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window_)) Fail("cannot draw into the window");
}

ScreenWindow::~ScreenWindow() {
  if (window_) SDL_DestroyWindow(window_);
}

void ScreenWindow::Present(const Picture& picture, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || picture.width <= 0 || picture.height <= 0) return;
  const SDL_Rect area = FourByThree(surface->w, surface->h);
  if (area.w <= 0 || area.h <= 0) return;
  if (area.x != area_.x || area.y != area_.y || area.w != area_.w || area.h != area_.h ||
      picture.width != shown_.width || picture.height != shown_.height) {
    whole = true;
    area_ = area;
    stretched_.assign(static_cast<size_t>(area.w) * area.h, 0);
    // Columns by whole factors first, then the nearest column for the rest of the step.
    const int enlarged = picture.width * std::max(1, area.w / picture.width);
    sourceColumn_.resize(area.w);
    for (int x = 0; x < area.w; ++x) {
      sourceColumn_[x] = static_cast<int>((2 * x + 1) * static_cast<int64_t>(enlarged) / (2 * area.w)) * picture.width / enlarged;
    }
  }

  std::vector<bool> rowChanged(picture.height, whole);
  for (int y = 0; !whole && y < picture.height; ++y) {
    const auto row = picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width;
    rowChanged[y] = !std::equal(row, row + picture.width, shown_.pixels.begin() + (row - picture.pixels.begin()));
  }
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));

  // A row of the area must be drawn again when one of the picture's rows it samples has changed.
  const auto stale = [&](int y) {
    int top = 0, bottom = 0, weight = 0;
    SourceRows(y, picture.height, area.h, top, bottom, weight);
    return rowChanged[top] || rowChanged[bottom];
  };
  std::vector<SDL_Rect> rects;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (int first = 0; first < area.h; ++first) {
    if (!stale(first)) continue;
    int last = first + 1;
    while (last < area.h && stale(last)) ++last;
    StretchRows(picture, first, last);
    auto* target = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(area.y + first) * surface->pitch +
                   area.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, last - first, SDL_PIXELFORMAT_RGB888, &stretched_[static_cast<size_t>(first) * area.w],
                      area.w * 4, surface->format->format, target, surface->pitch);
    rects.push_back({area.x, area.y + first, area.w, last - first});
    first = last;  // row `last` is not stale
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  shown_ = picture;
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
}

void ScreenWindow::StretchRows(const Picture& picture, int first, int last) {
  for (int y = first; y < last; ++y) {
    int top = 0, bottom = 0, weight = 0;
    SourceRows(y, picture.height, area_.h, top, bottom, weight);
    const uint32_t* upper = &picture.pixels[static_cast<size_t>(top) * picture.width];
    const uint32_t* lower = &picture.pixels[static_cast<size_t>(bottom) * picture.width];
    uint32_t* row = &stretched_[static_cast<size_t>(y) * area_.w];
    for (int x = 0; x < area_.w; ++x) {
      const uint32_t a = upper[sourceColumn_[x]], b = lower[sourceColumn_[x]];
      row[x] = weight == 0 ? a : Blend(a, b, weight);
    }
  }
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
