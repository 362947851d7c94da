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

constexpr uint64_t kFrameMs = 16;  // at most about 60 presents a second
constexpr uint64_t kEventCheckMs = 4;
// The shortest and the longest wait of a waiting program's poll; input ends it at once.
constexpr int kShortestWaitMs = 2;
constexpr int kLongestWaitMs = 1000;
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
  PresentIfDue();
  // A waiting program gives the processor away until input comes or the picture must change.
  const uint64_t now = SDL_GetTicks64();
  const bool waiting = waitDetector_.Waiting(kind, TheMachine().screenVersion, now);
  const bool tookEvents = waiting ? WaitForInput(WaitLimitMs(now)) : TakeEvents();
  if (tookEvents) waitDetector_.NoteInput();
  // A click shorter than the gap between two readings still shows in one reading.
  TheMachine().mouse.buttons = heldButtons_ | pressedButtons_;
  if (kind == PollKind::Mouse) pressedButtons_ = 0;
}

int SdlBackend::WaitLimitMs(uint64_t now) {
  // No wait lasts longer than the quiet before it, so that a loop taken for waiting by mistake
  // (one that works without drawing) is slowed, not stopped.
  uint64_t limit = std::clamp<uint64_t>(waitDetector_.QuietMs(now), kShortestWaitMs, kLongestWaitMs);
  const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch()).count();
  limit = std::min<uint64_t>(limit, 1000 - wallMs % 1000 + 1);  // just after the next second
  const ShownState shown = CurrentShownState(TheMachine(), now);
  if (shown.blinks) limit = std::min(limit, kBlinkHalfMs - now % kBlinkHalfMs);
  if (shown != presented_ || presentWanted_) {
    const uint64_t due = lastPresentCheckMs_ + kFrameMs;
    limit = std::min<uint64_t>(limit, due > now ? due - now : 0);
  }
  if (audio_ && !audio_->RestWhenSilent()) limit = std::min<uint64_t>(limit, kLongestWaitWithAudioMs);
  return static_cast<int>(limit);
}

bool SdlBackend::WaitForInput(int timeoutMs) {
  SDL_Event event;
  const bool any = SDL_WaitEventTimeout(&event, timeoutMs);
  lastEventCheckMs_ = SDL_GetTicks64();
  if (!any) return false;
  HandleEvent(event);
  // The wait has read the host's queue already; take the rest without reading it again.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(event);
  return true;
}

void SdlBackend::Sleep(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    TakeEvents();
    PresentIfDue();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    SDL_Delay(static_cast<Uint32>(std::min<int64_t>(left.count(), kFrameMs)));
  }
  waitDetector_.NotePause(SDL_GetTicks64());
}

WallClock SdlBackend::Now() { return HostWallClock(); }

int64_t SdlBackend::ElapsedMs() { return static_cast<int64_t>(SDL_GetTicks64() - startTicks_); }

void SdlBackend::SetTone(int frequency_hz) {
  if (audio_) audio_->SetTone(frequency_hz);
}

void SdlBackend::Beep() {
  if (audio_) audio_->Beep();
}

bool SdlBackend::TakeEvents() {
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
        heldButtons_ |= MouseButtonBit(event.button.button);
        pressedButtons_ |= MouseButtonBit(event.button.button);
      } else {
        heldButtons_ &= ~MouseButtonBit(event.button.button);
      }
      break;
    case SDL_WINDOWEVENT:
      presentWanted_ = true;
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

void SdlBackend::PresentIfDue() {
  const uint64_t now = SDL_GetTicks64();
  if (now - lastPresentCheckMs_ < kFrameMs) return;
  lastPresentCheckMs_ = now;
  const bool installed = TheMachine().mouse.installed;
  if (installed != hostCursorHidden_) {
    SDL_ShowCursor(installed ? SDL_DISABLE : SDL_ENABLE);  // the driver's pointer stands in for it
    hostCursorHidden_ = installed;
  }
  const ShownState state = CurrentShownState(TheMachine(), now);
  if (state == presented_ && !presentWanted_) return;
  window_->Present(PresentedPicture(TheMachine(), state), presentWanted_);
  presented_ = state;
  presentWanted_ = false;
  waitDetector_.NotePresent(SDL_GetTicks64());
}
