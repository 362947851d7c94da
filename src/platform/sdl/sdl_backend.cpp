#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/codepage437.h"
#include "platform/host_clock.h"
#include "platform/host_pointer.h"
#include "platform/presented_picture.h"
#include "platform/render.h"
#include "platform/sdl/input_translation.h"
#include "platform/sdl/screenshots.h"
#include "platform/unsaved_work.h"

namespace {

constexpr uint64_t kEventCheckMs = 4;
// While the speaker's audio still runs (a beep dying away), a wait ends in time to let it rest.
constexpr int kLongestWaitWithAudioMs = 50;

}  // namespace

SdlBackend::SdlBackend(const WindowOptions& options) {
  // Closing the window asks first when work is unsaved, so the window's close button must not end
  // the run by itself.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  }
  // Without a display SDL falls back to drivers that show nothing; a window nobody can see would
  // leave the program waiting for keys forever. Only a driver asked for by name may be one of them.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw std::runtime_error(
        "no display to open the window on (is DISPLAY set?); kurvino-script runs the program "
        "without one");
  }
  window_ = std::make_unique<ScreenWindow>(options.scale, options.fullScreen);
  if (!options.mute) audio_ = std::make_unique<SpeakerAudio>();
  SDL_StartTextInput();
  startTicks_ = SDL_GetTicks64();
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlBackend::Poll(PollKind kind) {
  // Switching the screen mode converts the pointer's position by the driver's rule, which can land
  // it a text row away from the host's pointer; the host's pointer is where the user sees it.
  if (TheMachine().mode != polledMode_) {
    polledMode_ = TheMachine().mode;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    if (SDL_GetMouseFocus()) MovePointer(x, y);
  }
  loop_.Poll(kind);
}

uint64_t SdlBackend::WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch()).count();
}

bool SdlBackend::WaitForInput(int limitMs) {
  if (audio_ && !audio_->RestWhenSilent()) limitMs = std::min(limitMs, kLongestWaitWithAudioMs);
  SDL_Event event;
  const bool any = SDL_WaitEventTimeout(&event, limitMs);
  lastEventCheckMs_ = SDL_GetTicks64();
  if (!any) return false;
  HandleEvent(event);
  // The wait has read the host's queue already; take the rest without reading it again.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(event);
  return true;
}

WallClock SdlBackend::Now() { return HostWallClock(); }

int64_t SdlBackend::ElapsedMs() { return static_cast<int64_t>(SDL_GetTicks64() - startTicks_); }

void SdlBackend::SetTone(int frequency_hz) {
  if (audio_) audio_->SetTone(frequency_hz);
}

void SdlBackend::Beep() {
  if (audio_) audio_->Beep();
}

bool SdlBackend::TakeInput() {
  // Reading the host's queue costs a round trip to the display; loops that draw and poll read it
  // a few hundred times a second at most.
  const uint64_t now = SDL_GetTicks64();
  if (now - lastEventCheckMs_ < kEventCheckMs) return false;
  lastEventCheckMs_ = now;
  bool any = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleEvent(event);
    any = true;
  }
  return any;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  MouseDriver& mouse = TheMachine().mouse;
  switch (event.type) {
    case SDL_QUIT:  // a signal, or the session ends: no time to ask
      throw MachineStop{0};
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      for (char byte : Utf8ToCp437(event.text.text)) TheMachine().keys.push_back(static_cast<uint8_t>(byte));
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!mouse.installed) break;
      MovePointer(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        loop_.Buttons().Press(MouseButtonBit(event.button.button));
      } else {
        loop_.Buttons().Release(MouseButtonBit(event.button.button));
      }
      break;
    case SDL_MOUSEWHEEL:
      // SDL counts a turn away from the user as positive, the mouse driver as negative.
      if (mouse.installed) {
        mouse.wheel -= event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      }
      break;
    case SDL_WINDOWEVENT:
      loop_.WantPresent();
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) CloseWindow();
      break;
    default:
      break;
  }
}

void SdlBackend::CloseWindow() {
  if (!WorkIsUnsaved() || window_->ConfirmCloseWithUnsavedWork()) {
    throw MachineStop{0};
  }
}

void SdlBackend::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT)) {
    if (!key.repeat) window_->ToggleFullScreen();
    return;
  }
  // Desktops often take Print for their own screenshot tool, so F12 is the print key as well.
  if (code == SDLK_PRINTSCREEN || code == SDLK_F12) {
    if (!key.repeat) PressPrintKey(TheMachine());
    return;
  }
  for (uint8_t byte : KeyCodesForKeyDown(code, key.keysym.mod)) TheMachine().keys.push_back(byte);
}

void SdlBackend::MovePointer(int windowX, int windowY) {
  Machine& m = TheMachine();
  if (!m.mouse.installed) return;
  double u = 0, v = 0;
  window_->PictureFraction(windowX, windowY, u, v);
  PointerFromFraction(u, v, m.mode, m.mouse.x, m.mouse.y);
}

void SdlBackend::HideHostCursor(bool hidden) { SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE); }

void SdlBackend::Present(const ShownState& state, bool whole) {
  window_->Present(PresentedPicture(TheMachine(), state), whole);
}
