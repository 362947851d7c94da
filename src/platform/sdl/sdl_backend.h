// The window backend: shows the machine in an SDL window, feeds it the host's keyboard and
// mouse, sounds its speaker and tells the real time.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/presented_picture.h"
#include "platform/wait_detector.h"
#include "platform/sdl/screen_window.h"
#include "platform/sdl/speaker_audio.h"

struct WindowOptions {
  double scale = 2;
  bool fullScreen = false;
  bool mute = false;
};

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowOptions& options);
  ~SdlBackend() override;

  void Poll(PollKind kind) override;
  void Sleep(int ms) override;
  WallClock Now() override;
  int64_t ElapsedMs() override;
  void SetTone(int frequency_hz) override;
  void Beep() override;

 private:
  // Moves pending host events into the machine; true when there were any.
  bool TakeEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  // The user closes the window: the run ends, after a question when the program has unsaved work.
  void CloseWindow();
  void MovePointer(int windowX, int windowY);
  // Presents when the picture has changed and the last present is at least a frame ago.
  void PresentIfDue();
  // How long a waiting program may sleep: until the next thing that changes on screen without
  // it (the clock's second, the blink, a present still due), and no longer than it has been quiet.
  int WaitLimitMs(uint64_t now);
  // Waits up to timeoutMs for host input and takes it, the speaker's audio resting meanwhile if it
  // is silent; true when input came.
  bool WaitForInput(int timeoutMs);

  std::unique_ptr<ScreenWindow> window_;
  std::unique_ptr<SpeakerAudio> audio_;
  uint64_t startTicks_ = 0;
  uint64_t lastEventCheckMs_ = 0;
  uint64_t lastPresentCheckMs_ = 0;
  ShownState presented_;
  bool presentWanted_ = true;  // the window needs drawing whatever changed (shown, resized)
  // Quiet for 1 ms before a poll counts as waiting: its waits then grow with the quiet, so a
  // short threshold costs a misjudged loop little, and the clock's second a mere 1 ms of polling.
  WaitDetector waitDetector_{1};
  ScreenMode polledMode_ = ScreenMode::Text;
  bool hostCursorHidden_ = false;
  int heldButtons_ = 0;     // the host's buttons down now
  int pressedButtons_ = 0;  // pressed since the last mouse reading
};
