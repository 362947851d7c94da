// Tells a waiting program from a busy one by its polls, for the backends that give the processor
// away while the program waits (the window, the web page).
//
// A program whose picture has not changed for a moment and that asks the keyboard is waiting; so
// is one that has read only the mouse for a long run. A loop that draws now and then between its
// keyboard queries, or pauses by itself (the dissolving title), is not waiting and runs at full
// speed.
#pragma once

#include <cstdint>

#include "platform/backend.h"

class WaitDetector {
 public:
  // quietBeforeWaitMs: how long the program must stay quiet before a poll counts as waiting.
  explicit WaitDetector(uint64_t quietBeforeWaitMs = 8) : quietBeforeWaitMs_(quietBeforeWaitMs) {}

  // Called on every poll with the machine's screen version and the host's clock.
  bool Waiting(PollKind kind, uint64_t screenVersion, uint64_t nowMs);
  // Input came: the program is busy with it until it waits again.
  void NoteInput() {
    idleMousePolls_ = 0;
    longWaitEnded_ = false;
  }
  // A wait ended without input: if the program had been quiet for long, a change it makes right
  // after is one it makes by the clock, not work.
  void NoteWaitWithoutInput(uint64_t nowMs) {
    longWaitEnded_ = QuietMs(nowMs) >= kLongWaitMs;
    waitEndedMs_ = nowMs;
  }
  // The backend presented: that took time the program did not wait.
  void NotePresent(uint64_t nowMs) { BusyUntil(nowMs); }
  // A pause of the program's own ended: a loop that pauses by itself keeps its own pace, so its
  // polls for a while after the pause are not waiting.
  void NotePause(uint64_t nowMs) {
    BusyUntil(nowMs + kBusyAfterPauseMs);
    longWaitEnded_ = false;
  }
  // How long the program has been waiting: quiet since the last change of the picture (the
  // clock's second aside), present or pause, or, once its picture has stood still for a second,
  // that long less the second.
  uint64_t QuietMs(uint64_t nowMs) const;

 private:
  // A loop that reads only the mouse and changes nothing for this many readings is waiting.
  static constexpr int kIdleMousePollsBeforeWait = 50;
  // A loop whose picture has not changed for this long is waiting, even if it pauses by itself
  // between its polls (the title once it has dissolved).
  static constexpr uint64_t kUnchangedBeforeWaitMs = 1000;
  static constexpr uint64_t kBusyAfterPauseMs = 20;
  static constexpr uint64_t kLongWaitMs = 100;
  // A change seen this soon after a long wait without input is the clock's second, which a
  // waiting program draws in no time: it leaves the quiet as it was, so that the program waits on
  // to the next second rather than waking ever more often after each one.
  static constexpr uint64_t kClockTickWorkMs = 2;

  void BusyUntil(uint64_t ms) { busyUntilMs_ = ms > busyUntilMs_ ? ms : busyUntilMs_; }

  uint64_t quietBeforeWaitMs_;
  bool longWaitEnded_ = false;  // the last wait was long and ended without input
  uint64_t waitEndedMs_ = 0;    // when the last wait without input ended
  uint64_t polledVersion_ = 0;
  uint64_t lastChangeMs_ = 0;  // when a poll last found the picture changed, the clock aside
  uint64_t busyUntilMs_ = 0;   // the same, or later after a present or a pause
  int idleMousePolls_ = 0;
};
