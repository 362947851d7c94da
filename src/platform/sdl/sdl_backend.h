// The window backend: shows the machine in an SDL window, feeds it the host's keyboard and
// mouse, sounds its speaker and tells the real time.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/host_loop.h"
#include "platform/sdl/screen_window.h"
#include "platform/sdl/speaker_audio.h"

struct WindowOptions {
  double scale = 2;
  bool fullScreen = false;
  bool mute = false;
};

class SdlBackend final : public Backend, private HostSide {
 public:
  explicit SdlBackend(const WindowOptions& options);
  ~SdlBackend() override;

  void Poll(PollKind kind) override;
  void Sleep(int ms) override { loop_.Sleep(ms); }
  WallClock Now() override;
  int64_t ElapsedMs() override;
  void SetTone(int frequency_hz) override;
  void Beep() override;

 private:
  // HostSide: SDL's clock, events, delay and window for the loop shared with the web page.
  uint64_t SteadyMs() override { return SDL_GetTicks64(); }
  uint64_t WallMs() override;
  bool TakeInput() override;
  bool WaitForInput(int limitMs) override;
  void Pause(int ms) override { SDL_Delay(static_cast<Uint32>(ms)); }
  void HideHostCursor(bool hidden) override;
  void Present(const ShownState& state, bool whole) override;

  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  // The user closes the window: the run ends, after a question when the program has unsaved work.
  void CloseWindow();
  void MovePointer(int windowX, int windowY);

  std::unique_ptr<ScreenWindow> window_;
  std::unique_ptr<SpeakerAudio> audio_;
  uint64_t startTicks_ = 0;
  uint64_t lastEventCheckMs_ = 0;
  // Quiet for 1 ms before a poll counts as waiting: its waits then grow with the quiet, so a
  // short threshold costs a misjudged loop little, and the clock's second a mere 1 ms of polling.
  // Drawing into the window takes a while, which the program did not wait.
  HostLoop loop_{*this, {.quietBeforeWaitMs = 1, .presentIsBusy = true}};
  ScreenMode polledMode_ = ScreenMode::Text;
};
