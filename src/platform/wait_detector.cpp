/*
 * A changed picture is dealt with first, because the quiet time judged after it depends on when
 * the last change came.
 */
#include "platform/wait_detector.h"

#include <algorithm>

bool WaitDetector::Waiting(PollKind kind, uint64_t screenVersion, uint64_t nowMs) {
  if (screenVersion != polledVersion_) {
    polledVersion_ = screenVersion;
    const bool clockTick = longWaitEnded_ && nowMs - waitEndedMs_ <= kClockTickWorkMs;
    longWaitEnded_ = false;
    if (!clockTick) {
      lastChangeMs_ = nowMs;
      BusyUntil(nowMs);
    }
  }
  const bool quiet = QuietMs(nowMs) >= quietBeforeWaitMs_;
  if (!quiet || kind == PollKind::Keyboard) idleMousePolls_ = 0;
  // Only quiet mouse polls reach the count, so the 50th in a row is the first that waits.
  return quiet && (kind == PollKind::Keyboard || ++idleMousePolls_ >= kIdleMousePollsBeforeWait);
}

uint64_t WaitDetector::QuietMs(uint64_t nowMs) const {
  const uint64_t unchanged = nowMs - lastChangeMs_;
  // The times are unsigned: after a pause busyUntilMs_ can lie ahead of nowMs, and a bare
  // subtraction would wrap.
  return std::max(nowMs > busyUntilMs_ ? nowMs - busyUntilMs_ : 0,
                  unchanged > kUnchangedBeforeWaitMs ? unchanged - kUnchangedBeforeWaitMs : 0);
}
