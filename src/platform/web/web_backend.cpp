#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <string>

#include "platform/codepage437.h"
#include "platform/host_clock.h"
#include "platform/host_pointer.h"
#include "platform/machine.h"
#include "platform/print_screen.h"
#include "platform/render.h"
#include "platform/screenshot_picture.h"
#include "platform/web/dom_keys.h"

namespace {

// The kinds of events in the page's queue (kurvino-page.js).
enum EventKind {
  kNone = 0, kText = 1, kKey = 2, kMove = 3, kButtonDown = 4, kButtonUp = 5, kPrint = 6, kWheel = 7
};

struct PageEvent {
  int kind = kNone;
  double u = 0, v = 0;  // the pointer as fractions of the canvas
  int button = 0;  // the button, or the wheel's steps (positive towards the user)
  std::string text;  // typed text (UTF-8), or a key's name and code separated by a newline
};

// clang-format off
EM_JS(int, web_take_event, (double* numbers, char* text, int textSize), {
  const event = Kurvino.events.shift();
  if (!event) return 0;
  HEAPF64[numbers >> 3] = event.u || 0;
  HEAPF64[(numbers >> 3) + 1] = event.v || 0;
  HEAPF64[(numbers >> 3) + 2] = event.button || 0;
  stringToUTF8(event.text || "", text, textSize);
  return event.kind;
});

EM_JS(void, web_present, (const uint8_t* rgba, int width, int height, int left, int top, int right, int bottom,
                         int cursorColumn, int cursorRow, int pointerShown, int pointerX, int pointerY), {
  Kurvino.present(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height,
                  { left, top, right, bottom }, { cursorColumn, cursorRow, pointerShown: pointerShown !== 0, pointerX, pointerY });
});

EM_JS(void, web_save_png, (const uint8_t* rgba, int width, int height), {
  Kurvino.savePng(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
});

EM_JS(void, web_hide_host_cursor, (int hidden), { Kurvino.hideHostCursor(hidden !== 0); });
EM_JS(void, web_set_tone, (int hz), { Kurvino.setTone(hz); });
EM_JS(void, web_beep, (), { Kurvino.beep(); });
EM_JS(void, web_files_written, (), { Kurvino.syncDrives(); });

// Resolves after ms milliseconds or at the next input event, whichever comes first; 0 gives the
// browser one turn (it paints and runs its handlers) and comes back at once. `idle`: the program
// waits for input, rather than pausing.
EM_ASYNC_JS(void, web_wait, (int ms, int idle), { await Kurvino.wait(ms, idle !== 0); });
// clang-format on

bool TakeEvent(PageEvent& event) {
  double numbers[3] = {};
  char text[64] = {};
  event.kind = web_take_event(numbers, text, sizeof text);
  event.u = numbers[0];
  event.v = numbers[1];
  event.button = static_cast<int>(numbers[2]);
  event.text = text;
  return event.kind != kNone;
}

// The picture as the canvas takes it: bytes R, G, B, A.
void ToRgba(const Picture& picture, std::vector<uint8_t>& rgba) {
  rgba.resize(picture.pixels.size() * 4);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t pixel = picture.pixels[i];
    rgba[4 * i] = static_cast<uint8_t>(pixel >> 16);
    rgba[4 * i + 1] = static_cast<uint8_t>(pixel >> 8);
    rgba[4 * i + 2] = static_cast<uint8_t>(pixel);
    rgba[4 * i + 3] = 255;
  }
}

}  // namespace

WebBackend::WebBackend() : startMs_(emscripten_get_now()) {}

uint64_t WebBackend::SteadyMs() { return static_cast<uint64_t>(emscripten_get_now()); }

uint64_t WebBackend::WallMs() { return static_cast<uint64_t>(emscripten_date_now()); }

bool WebBackend::WaitForInput(int limitMs) {
  if (TakeInput()) return true;
  YieldToBrowser(limitMs, true);
  return TakeInput();
}

void WebBackend::BusyTurn(uint64_t nowMs) {
  if (nowMs >= lastYieldMs_ + HostLoop::kFrameMs) YieldToBrowser(0);
}

void WebBackend::YieldToBrowser(int ms, bool idle) {
  web_wait(ms, idle ? 1 : 0);
  lastYieldMs_ = SteadyMs();
}

WallClock WebBackend::Now() { return HostWallClock(); }

int64_t WebBackend::ElapsedMs() { return static_cast<int64_t>(emscripten_get_now() - startMs_); }

void WebBackend::SetTone(int frequency_hz) { web_set_tone(frequency_hz); }

void WebBackend::Beep() { web_beep(); }

void WebBackend::NoteFileWritten() { web_files_written(); }

bool WebBackend::TakeInput() {
  Machine& m = TheMachine();
  bool any = false;
  PageEvent event;
  while (TakeEvent(event)) {
    any = true;
    switch (event.kind) {
      case kText:
        for (char byte : Utf8ToCp437(event.text)) m.keys.push_back(static_cast<uint8_t>(byte));
        break;
      case kKey: {
        const size_t newline = event.text.find('\n');
        const std::string key = event.text.substr(0, newline);
        const std::string code = newline == std::string::npos ? std::string() : event.text.substr(newline + 1);
        for (uint8_t byte : KeyCodesForDomKey(key, code)) m.keys.push_back(byte);
        break;
      }
      case kMove:
        MovePointer(event.u, event.v);
        break;
      case kButtonDown:
      case kButtonUp:
        if (!m.mouse.installed) break;
        MovePointer(event.u, event.v);
        if (event.kind == kButtonDown) {
          loop_.Buttons().Press(MouseButtonBitForDom(event.button));
        } else {
          loop_.Buttons().Release(MouseButtonBitForDom(event.button));
        }
        break;
      case kWheel:
        if (m.mouse.installed) m.mouse.wheel += event.button;
        break;
      case kPrint:  // the print key, or the page's buttons: "png" is the PNG button's
        if (event.text == "png") {
          SaveScreenshot();
        } else {
          PressPrintKey();
        }
        break;
      default:
        break;
    }
  }
  return any;
}

void WebBackend::MovePointer(double u, double v) {
  Machine& m = TheMachine();
  if (!m.mouse.installed) return;
  PointerFromFraction(u, v, m.mode, m.mouse.x, m.mouse.y);
}

void WebBackend::HideHostCursor(bool hidden) { web_hide_host_cursor(hidden); }

void WebBackend::Present(const ShownState& state, bool whole) {
  const Picture picture = PresentedPicture(TheMachine(), state);
  ToRgba(picture, nextRgba_);
  // Only the rectangle that changed goes to the canvas (the clock's second is a few characters),
  // and the browser draws only that part of the page anew.
  const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
  int left = 0, top = 0, right = picture.width, bottom = picture.height;
  if (!whole && nextRgba_.size() == rgba_.size()) {
    const auto differs = [&](int y, int x, int columns) {
      const size_t at = y * rowBytes + static_cast<size_t>(x) * 4;
      return std::memcmp(&nextRgba_[at], &rgba_[at], static_cast<size_t>(columns) * 4) != 0;
    };
    const auto columnDiffers = [&](int x) {
      for (int y = top; y < bottom; ++y) {
        if (differs(y, x, 1)) return true;
      }
      return false;
    };
    while (top < bottom && !differs(top, 0, right)) ++top;
    while (bottom > top && !differs(bottom - 1, 0, right)) --bottom;
    while (left < right && !columnDiffers(left)) ++left;
    while (right > left && !columnDiffers(right - 1)) --right;
  }
  rgba_.swap(nextRgba_);
  const bool cursorDrawn = TheMachine().mode == ScreenMode::Text && state.blinkOn && state.cursorColumn > 0;
  if (top < bottom) {
    web_present(rgba_.data(), picture.width, picture.height, left, top, right, bottom,
                cursorDrawn ? state.cursorColumn : 0, cursorDrawn ? state.cursorRow : 0, state.pointerShown,
                state.pointerX, state.pointerY);
  }
}

// The page's print view or its PDF where the screen-print driver takes the key, else the PNG; the
// page knows which of its buttons (or the key) asked, and names the files.
void WebBackend::PressPrintKey() {
  if (PrintKeyGoesToDriver()) {
    PrintGraphicsScreen(PrintFileStem("", Now()) + ".pdf");
  } else {
    SaveScreenshot();
  }
}

void WebBackend::SaveScreenshot() {
  const PictureWithoutOverlay alone;
  const Picture picture = ScreenshotPicture(TheMachine());
  std::vector<uint8_t> rgba;
  ToRgba(picture, rgba);
  web_save_png(rgba.data(), picture.width, picture.height);
}
