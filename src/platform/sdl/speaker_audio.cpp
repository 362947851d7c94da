#include "platform/sdl/speaker_audio.h"

#include <cstdio>

namespace {

constexpr int kBeepHz = 900;
constexpr double kBeepSeconds = 0.15;
constexpr double kPauseAfterBeepSeconds = 0.05;
constexpr int16_t kAmplitude = 6000;  // two waves add up without clipping

// One step of a square wave: +1 for the first half of each period, -1 for the second.
int Square(double& phase, int frequencyHz, int sampleRate) {
  const int value = phase < 0.5 ? 1 : -1;
  phase += static_cast<double>(frequencyHz) / sampleRate;
  if (phase >= 1) phase -= static_cast<int>(phase);
  return value;
}

// Takes the messages of the ALSA library, which would otherwise write eight lines to stderr when
// there is no sound card; the one line below says what matters.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library as SDL loads it, its messages silenced; null when there is none.
void* SilenceAlsa() {
  void* library = SDL_LoadObject("libasound.so.2");
  if (!library) return nullptr;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaMessage);
  }
  return library;
}

}  // namespace

SpeakerAudio::SpeakerAudio() {
  alsaLibrary_ = SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "kurvino: no sound: %s\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{}, obtained{};
  wanted.freq = sampleRate_;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 256;  // short buffers, so that tone steps of a few milliseconds are heard
  wanted.callback = &SpeakerAudio::Fill;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    std::fprintf(stderr, "kurvino: no sound: %s\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SpeakerAudio::~SpeakerAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (alsaLibrary_) SDL_UnloadObject(alsaLibrary_);
}

void SpeakerAudio::SetTone(int frequencyHz) {
  toneHz_ = frequencyHz > 0 ? frequencyHz : 0;
  if (toneHz_ > 0) Wake();
}

void SpeakerAudio::Beep() {
  ++pendingBeeps_;
  Wake();
}

void SpeakerAudio::Wake() {
  if (device_ != 0 && resting_) {
    SDL_PauseAudioDevice(device_, 0);
    resting_ = false;
  }
}

bool SpeakerAudio::RestWhenSilent() {
  if (device_ == 0) return true;
  if (!resting_ && toneHz_ == 0 && pendingBeeps_ == 0 && !beeping_) {
    SDL_PauseAudioDevice(device_, 1);
    resting_ = true;
  }
  return resting_;
}

void SpeakerAudio::Fill(void* self, Uint8* stream, int length) {
  static_cast<SpeakerAudio*>(self)->Mix(reinterpret_cast<int16_t*>(stream), length / 2);
}

void SpeakerAudio::Mix(int16_t* samples, int count) {
  const int toneHz = toneHz_;
  const int beepSamples = static_cast<int>(kBeepSeconds * sampleRate_);
  const int beepWithPause = beepSamples + static_cast<int>(kPauseAfterBeepSeconds * sampleRate_);
  for (int i = 0; i < count; ++i) {
    int level = toneHz > 0 && toneHz < sampleRate_ / 2 ? Square(tonePhase_, toneHz, sampleRate_) : 0;
    if (beepSample_ < 0 && pendingBeeps_ > 0) {
      beeping_ = true;  // before the count drops, so that the device never rests in between
      --pendingBeeps_;
      beepSample_ = 0;
      beepPhase_ = 0;
    }
    if (beepSample_ >= 0) {
      if (beepSample_ < beepSamples) level += Square(beepPhase_, kBeepHz, sampleRate_);
      if (++beepSample_ == beepWithPause) {
        beepSample_ = -1;
        beeping_ = pendingBeeps_ > 0;
      }
    }
    samples[i] = static_cast<int16_t>(level * kAmplitude);
  }
}
