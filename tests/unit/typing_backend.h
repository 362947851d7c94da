// A backend that types like a person while a graph-screen dialog blinks its caret: one key
// whenever the program has paused since the last one. Out of keys, the run stops.
#pragma once

#include <cstdint>
#include <deque>

#include "test_backend.h"
#include "platform/key_codes.h"
#include "platform/machine.h"

class TypingBackend final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    if (kind != PollKind::Keyboard) return;
    if (pending.empty()) throw MachineStop{99};
    if (sleptMs == sleptAtLastKey) return;
    if (pending.front() == kKeyEnter) screenAtEnter = TheMachine().graphics;
    TheMachine().keys.push_back(pending.front());
    pending.pop_front();
    sleptAtLastKey = sleptMs;
  }

  std::deque<uint8_t> pending;
  int64_t sleptAtLastKey = 0;
  GraphicsScreen screenAtEnter;  // the screen as it was when Enter came
};
