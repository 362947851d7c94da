/*
 * Passes tones, beeps and pauses to the backend, first noting each accepted tone, stop and beep
 * with its time in the machine's toneLog.
 */
#include "platform/speaker.h"

#include "platform/backend.h"
#include "platform/machine.h"

void StartTone(int frequencyHz) {
  if (frequencyHz <= 18) return;
  Machine& m = TheMachine();
  m.toneHz = frequencyHz;
  m.toneLog.push_back({TheBackend().ElapsedMs(), ToneEvent::kTone, frequencyHz});
  TheBackend().SetTone(frequencyHz);
}

void StopTone() {
  Machine& m = TheMachine();
  m.toneHz = 0;
  m.toneLog.push_back({TheBackend().ElapsedMs(), ToneEvent::kOff, 0});
  TheBackend().SetTone(0);
}

void Wait(int ms) {
  // A zero or negative pause never reaches the backend.
  if (ms > 0) TheBackend().Sleep(ms);
}

void Beep() {
  TheMachine().toneLog.push_back({TheBackend().ElapsedMs(), ToneEvent::kBeep, 0});
  TheBackend().Beep();
}
