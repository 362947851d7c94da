// Backends for unit tests: no window and no script. TestBackend waits for nothing, counts the
// program's pauses as elapsed time and sounds nothing; a test overrides what it needs.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/machine.h"

class TestBackend : public Backend {
 public:
  void Poll(PollKind) override {}
  void Sleep(int ms) override { sleptMs += ms; }
  WallClock Now() override { return {}; }
  int64_t ElapsedMs() override { return sleptMs; }
  void SetTone(int) override {}
  void Beep() override {}

  int64_t sleptMs = 0;
};

// The keys are queued before the run; the run ends when the program asks for more keys than were
// typed.
class TypedKeysOnly final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    if (kind == PollKind::Keyboard) throw MachineStop{99};
  }
};
