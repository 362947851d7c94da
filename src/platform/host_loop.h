// What the window and the web page do alike inside Poll and Sleep: present at most once a frame
// and only when the picture has changed; let a waiting program give the processor away until input
// comes or the picture must change without it (the clock's second, the blink, a present still
// due), never longer than it has been quiet; and latch the mouse buttons, so that a click shorter
// than the gap between two readings still shows in one reading.
//
// The host itself (SDL, the browser) stays behind HostSide; HostLoop decides when to call it.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/presented_picture.h"
#include "platform/wait_detector.h"

class HostSide {
 public:
  virtual ~HostSide() = default;
  // The host's steady clock and its wall clock (for the clock's second), in milliseconds.
  virtual uint64_t SteadyMs() = 0;
  virtual uint64_t WallMs() = 0;
  // Moves pending host input into the machine and the button latch; true when there was any.
  virtual bool TakeInput() = 0;
  // The program waits: gives the processor away for up to limitMs, less when input comes, and
  // takes that input; true when there was any.
  virtual bool WaitForInput(int limitMs) = 0;
  // A poll that did not wait, or whose wait ended with input: the program goes on working.
  virtual void BusyTurn(uint64_t nowMs) {}
  // A pause of the program's own: gives the processor away for ms.
  virtual void Pause(int ms) = 0;
  // The driver's pointer stands in for the host's while a mouse driver is installed.
  virtual void HideHostCursor(bool hidden) = 0;
  // Shows the machine's picture in that state; whole: all of it, not only what changed.
  virtual void Present(const ShownState& state, bool whole) = 0;
};

// The mouse buttons between host events and the driver's readings.
class ButtonLatch {
 public:
  void Press(int bit) {
    held_ |= bit;
    pressed_ |= bit;
  }
  void Release(int bit) { held_ &= ~bit; }
  // The buttons a reading shows: those down now and those pressed since the last mouse reading.
  int Read(PollKind kind);

 private:
  int held_ = 0;     // down now
  int pressed_ = 0;  // pressed since the last mouse reading
};

struct HostLoopRules {
  // How long the program must stay quiet before a poll counts as waiting.
  uint64_t quietBeforeWaitMs = 8;
  // Whether a present counts as time the program did not wait (the window's takes a while).
  bool presentIsBusy = false;
};

class HostLoop {
 public:
  static constexpr uint64_t kFrameMs = 16;  // at most about 60 presents a second

  HostLoop(HostSide& host, HostLoopRules rules)
      : host_(host), rules_(rules), detector_(rules.quietBeforeWaitMs) {}

  void Poll(PollKind kind);
  void Sleep(int ms);
  // Presents when the picture has changed and the last present is at least a frame ago.
  void PresentIfDue();
  // The next present shows the whole picture, changed or not (the window was shown or resized).
  void WantPresent() { presentWanted_ = true; }
  ButtonLatch& Buttons() { return buttons_; }

  // How long a waiting program may give the processor away at nowMs: until just after the next
  // second of the wall clock, the next turn of the blink where something blinks, and a present
  // still due; between 2 ms and 1 s, and never longer than it has been quiet, so that a loop taken
  // for waiting by mistake (one that works without drawing) is slowed, not stopped.
  int WaitLimitMs(uint64_t nowMs, uint64_t wallMs) const;

 private:
  HostSide& host_;
  HostLoopRules rules_;
  WaitDetector detector_;
  ButtonLatch buttons_;
  uint64_t nextPresentMs_ = 0;  // the earliest time of the next present
  ShownState presented_;
  bool presentWanted_ = true;  // nothing has been shown yet
  bool hostCursorHidden_ = false;
};
