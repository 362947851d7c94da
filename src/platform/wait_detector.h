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
  void NoteInput() { idleMousePolls_ = 0; }
  // A pause of the program's own ended, or the backend presented: neither is the program waiting.
  void NoteActivity(uint64_t nowMs) { lastActivityMs_ = nowMs; }
  // How long the program has been quiet: no change of the picture, no pause, no present.
  uint64_t QuietMs(uint64_t nowMs) const { return nowMs - lastActivityMs_; }

 private:
  // A loop that reads only the mouse and changes nothing for this many readings is waiting.
  static constexpr int kIdleMousePollsBeforeWait = 50;

  uint64_t quietBeforeWaitMs_;
  uint64_t polledVersion_ = 0;
  uint64_t lastActivityMs_ = 0;  // when a poll last found the picture changed, or NoteActivity
  int idleMousePolls_ = 0;
};
