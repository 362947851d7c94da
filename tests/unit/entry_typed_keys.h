// A backend for the entry tests: the keys are queued before the run, and the run ends when the
// program asks for more keys than were typed. Pauses are counted, not waited.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/machine.h"

class TypedKeysOnly final : public Backend {
 public:
  void Poll(PollKind kind) override {
    if (kind == PollKind::Keyboard) throw MachineStop{99};
  }
  void Sleep(int ms) override { sleptMs += ms; }
  WallClock Now() override { return {}; }
  int64_t ElapsedMs() override { return sleptMs; }
  void SetTone(int) override {}
  void Beep() override {}

  int64_t sleptMs = 0;
};
