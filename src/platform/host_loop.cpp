/*
 * Drives a real-time host from the program's polls and pauses. A poll presents first, then waits
 * for input or just collects it, tells the detector the outcome and lastly publishes the latched
 * buttons, so input taken in that poll already shows. A pause keeps taking input and presenting
 * until its end time.
 */
#include "platform/host_loop.h"

#include <algorithm>

#include "platform/machine.h"

namespace {

// The shortest and the longest wait of a waiting program's poll; input ends it at once.
constexpr uint64_t kShortestWaitMs = 2;
constexpr uint64_t kLongestWaitMs = 1000;

}  // namespace

int ButtonLatch::Read(PollKind kind) {
  const int buttons = held_ | pressed_;
  // A keyboard poll leaves the press latched, so a short click survives until a mouse reading.
  if (kind == PollKind::Mouse) pressed_ = 0;
  return buttons;
}

void HostLoop::Poll(PollKind kind) {
  PresentIfDue();
  const uint64_t now = host_.SteadyMs();
  const bool waiting = detector_.Waiting(kind, TheMachine().screenVersion, now);
  const bool tookInput = waiting ? host_.WaitForInput(WaitLimitMs(now, host_.WallMs())) : host_.TakeInput();
  if (!waiting || tookInput) host_.BusyTurn(now);
  if (tookInput) detector_.NoteInput();
  if (waiting && !tookInput) detector_.NoteWaitWithoutInput(host_.SteadyMs());
  TheMachine().mouse.buttons = buttons_.Read(kind);
}

void HostLoop::Sleep(int ms) {
  // A zero or negative pause still takes input and tries to present once.
  const uint64_t end = host_.SteadyMs() + static_cast<uint64_t>(std::max(ms, 0));
  for (;;) {
    host_.TakeInput();
    PresentIfDue();
    const uint64_t now = host_.SteadyMs();
    if (now >= end) break;
    host_.Pause(static_cast<int>(std::min(end - now, kFrameMs)));
  }
  detector_.NotePause(host_.SteadyMs());
}

void HostLoop::PresentIfDue() {
  const uint64_t now = host_.SteadyMs();
  if (now < nextPresentMs_) return;
  const bool installed = TheMachine().mouse.installed;
  if (installed != hostCursorHidden_) {
    host_.HideHostCursor(installed);
    hostCursorHidden_ = installed;
  }
  const ShownState state = CurrentShownState(TheMachine(), now);
  if (state == presented_ && !presentWanted_) return;
  host_.Present(state, presentWanted_);
  // Moves on only with an actual present, so a change after a still period is shown at once.
  nextPresentMs_ = now + kFrameMs;
  presented_ = state;
  presentWanted_ = false;
  if (rules_.presentIsBusy) detector_.NotePresent(host_.SteadyMs());
}

int HostLoop::WaitLimitMs(uint64_t nowMs, uint64_t wallMs) const {
  uint64_t limit = std::clamp(detector_.QuietMs(nowMs), kShortestWaitMs, kLongestWaitMs);
  // At 400 ms past the second this allows 601 ms.
  limit = std::min<uint64_t>(limit, 1000 - wallMs % 1000 + 1);  // just after the next second
  const ShownState shown = CurrentShownState(TheMachine(), nowMs);
  if (shown.blinks) limit = std::min(limit, kBlinkHalfMs - nowMs % kBlinkHalfMs);
  if (shown != presented_ || presentWanted_) {
    // A present already due gives 0, which may undercut the shortest wait because the clamp came
    // earlier.
    limit = std::min(limit, nextPresentMs_ > nowMs ? nextPresentMs_ - nowMs : 0);
  }
  return static_cast<int>(limit);
}
