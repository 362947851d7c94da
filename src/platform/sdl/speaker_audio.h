// The PC speaker on SDL audio: a square wave at the tone set now, and short beeps mixed over it.
#pragma once

#include <SDL.h>

#include <atomic>

class SpeakerAudio {
 public:
  // Opens the default output device; without one the speaker stays silent.
  SpeakerAudio();
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  // frequencyHz > 0 sounds that tone until the next call; 0 silences it.
  void SetTone(int frequencyHz);
  // Queues a beep of about 900 Hz for 0.15 s; beeps in a row stay apart by a short pause.
  void Beep();
  // Stops the audio callbacks while nothing sounds, so that a silent speaker costs nothing;
  // SetTone and Beep start them again. True when they rest now (or there is no device).
  bool RestWhenSilent();

 private:
  static void Fill(void* self, Uint8* stream, int length);
  void Mix(int16_t* samples, int count);
  void Wake();

  void* alsaLibrary_ = nullptr;  // held while audio runs, so that its silenced messages stay so
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 44100;
  std::atomic<int> toneHz_{0};
  std::atomic<int> pendingBeeps_{0};
  // Touched by the audio thread only.
  double tonePhase_ = 0, beepPhase_ = 0;
  int beepSample_ = -1;  // position in the beep sounding now, -1 for none
  std::atomic<bool> beeping_{false};
  bool resting_ = false;
};
