#include "platform/wait_detector.h"

bool WaitDetector::Waiting(PollKind kind, uint64_t screenVersion, uint64_t nowMs) {
  if (screenVersion != polledVersion_) {
    polledVersion_ = screenVersion;
    lastActivityMs_ = nowMs;
  }
  const bool quiet = QuietMs(nowMs) >= quietBeforeWaitMs_;
  if (!quiet || kind == PollKind::Keyboard) idleMousePolls_ = 0;
  return quiet && (kind == PollKind::Keyboard || ++idleMousePolls_ >= kIdleMousePollsBeforeWait);
}
