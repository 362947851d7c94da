#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/codepage437.h"
#include "platform/render.h"
#include "platform/sdl/input_translation.h"
#include "platform/sdl/overlay.h"
#include "platform/sdl/screenshots.h"

namespace {

constexpr uint64_t kFrameMs = 16;       // at most about 60 presents a second
constexpr uint64_t kBlinkHalfMs = 250;  // blinking cells and the cursor at 2 Hz
// A loop that reads only the mouse and changes nothing for this many readings is waiting.
constexpr int kIdleMousePollsBeforeWait = 50;
constexpr uint64_t kEventCheckMs = 4;
// How long the picture must stay unchanged before a poll counts as waiting.
constexpr uint64_t kQuietBeforeWaitMs = 8;
// How long a waiting program's poll may wait for host input; input ends the wait at once.
constexpr int kIdleWaitMs = 2;

bool AnyBlinkingCell(const TextScreen& text) {
  return std::any_of(text.cells.begin(), text.cells.end(), [](const TextCell& cell) { return cell.blink; });
}

}  // namespace

SdlBackend::SdlBackend(const WindowOptions& options) {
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
  PresentIfDue();
  const uint64_t now = SDL_GetTicks64();
  if (TheMachine().screenVersion != polledVersion_) {
    polledVersion_ = TheMachine().screenVersion;
    lastChangeMs_ = now;
  }
  // A program whose picture has not changed for a while and that asks the keyboard is waiting; so
  // is one that has read only the mouse for a long run. It gives the processor away until input
  // comes, for a moment only. A loop that draws now and then between its keyboard queries (the
  // dissolving title) is not waiting and runs at full speed.
  const bool quiet = now - lastChangeMs_ >= kQuietBeforeWaitMs;
  if (!quiet || kind == PollKind::Keyboard) idleMousePolls_ = 0;
  const bool waiting = quiet && (kind == PollKind::Keyboard || ++idleMousePolls_ >= kIdleMousePollsBeforeWait);
  const bool tookEvents = waiting ? WaitForInput() : TakeEvents();
  if (tookEvents) idleMousePolls_ = 0;
  // A click shorter than the gap between two readings still shows in one reading.
  TheMachine().mouse.buttons = heldButtons_ | pressedButtons_;
  if (kind == PollKind::Mouse) pressedButtons_ = 0;
}

bool SdlBackend::WaitForInput() {
  if (audio_) audio_->RestWhenSilent();
  SDL_Event event;
  const bool any = SDL_WaitEventTimeout(&event, kIdleWaitMs);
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
}

WallClock SdlBackend::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
          local.tm_hour,        local.tm_min,     local.tm_sec,  static_cast<int>(ms / 10)};
}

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
    case SDL_QUIT:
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
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presentWanted_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT)) {
    if (!key.repeat) window_->ToggleFullScreen();
    return;
  }
  // Desktops often take Print for their own screenshot tool, so F12 saves the screen as well.
  if (code == SDLK_PRINTSCREEN || code == SDLK_F12) {
    if (!key.repeat) SaveScreenshot(TheMachine());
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

SdlBackend::ShownState SdlBackend::CurrentShownState() const {
  const Machine& m = TheMachine();
  ShownState state;
  state.screenVersion = m.screenVersion;
  if (m.mode == ScreenMode::Text) {
    const bool cursorShown = TextCursorShown(m.text);
    if (cursorShown || AnyBlinkingCell(m.text)) state.blinkOn = (SDL_GetTicks64() / kBlinkHalfMs) % 2 == 0;
    if (cursorShown) {
      state.cursorColumn = m.text.windowLeft + m.text.cursorX - 1;
      state.cursorRow = m.text.windowTop + m.text.cursorY - 1;
    }
  }
  state.pointerShown = m.mouse.installed && m.mouse.visibility == 0;
  if (state.pointerShown) {
    state.pointerX = m.mouse.x;
    state.pointerY = m.mouse.y;
  }
  return state;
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
  const ShownState state = CurrentShownState();
  if (state == presented_ && !presentWanted_) return;

  const Machine& m = TheMachine();
  Picture picture = RenderScreen(m, state.blinkOn);
  if (m.mode == ScreenMode::Text && state.blinkOn) DrawTextCursor(picture, m.text);
  if (state.pointerShown) DrawMousePointer(picture, m);
  window_->Present(picture);
  presented_ = state;
  presentWanted_ = false;
}
