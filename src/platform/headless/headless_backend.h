// The headless machine: virtual time, scripted input, no window.
//
// The program runs on the calling thread. Whenever it waits for input, the backend asks its
// listener (the script runner) for the next input, so that a script sees every screen in a settled
// state. Time passes only through the program's own pauses and through scripted waits.
#pragma once

#include <cstdint>

#include "platform/backend.h"

class WaitPointListener {
 public:
  virtual ~WaitPointListener() = default;
  // The program waits for input and everything delivered before has been handled.
  virtual void OnWaitPoint() = 0;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(WallClock start) : start_(start) {}

  void SetListener(WaitPointListener* listener) { listener_ = listener; }

  // Scripted input.
  void PressButtons(int buttons, int polls);  // buttons down for the next `polls` mouse readings
  void WaitFor(int ms);                       // time passes without input

  // Backend
  void Poll(PollKind kind) override;
  void Sleep(int ms) override { elapsedMs_ += ms; }
  WallClock Now() override;
  int64_t ElapsedMs() override { return elapsedMs_; }
  void SetTone(int) override {}
  void Beep() override {}
  void NoteDrawing() override { Unsettle(); }

 private:
  // A loop that polls only the mouse and draws nothing for this many readings waits for the mouse.
  static constexpr int kMouseOnlyWaitPolls = 2000;
  // Input that the program never reads (a click in a loop that reads no mouse) is dropped after
  // this many further keyboard queries, so the script goes on.
  static constexpr int kUnreadInputPolls = 2000;

  bool InputPending() const { return buttonPolls_ > 0; }
  // Input was handed over or something was drawn: the program is busy until it polls again.
  void Unsettle() {
    keyboardPollsSinceChange_ = 0;
    mousePollsWithoutDrawing_ = 0;
  }

  WallClock start_;
  WaitPointListener* listener_ = nullptr;
  int64_t elapsedMs_ = 0;
  int64_t waitUntilMs_ = -1;  // a scripted wait runs until then
  int buttons_ = 0;
  int buttonPolls_ = 0;
  // A pressed button was read; the program is handling the click until it reads the mouse again.
  bool awaitingRelease_ = false;
  int keyboardPollsWithInputPending_ = 0;
  int mousePollsWithoutDrawing_ = 0;
  int keyboardPollsSinceChange_ = 0;
};
