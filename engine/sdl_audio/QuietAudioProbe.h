#pragma once
#include <SDL.h>

namespace engine {

// Keeps the sound libraries' own complaints off the terminal while we look for a sound
// card. Without a card, ALSA alone prints eight lines of its configuration search before
// SDL reports the one failure we need, which we then say once in our own log.
// Restores whatever was there before when it goes; nothing else is touched, so a fault
// outside the probe still reaches stderr.
class QuietAudioProbe {
 public:
  QuietAudioProbe();
  ~QuietAudioProbe();
  QuietAudioProbe(const QuietAudioProbe&) = delete;
  QuietAudioProbe& operator=(const QuietAudioProbe&) = delete;

 private:
  SDL_LogOutputFunction sdl_output_ = nullptr;
  void* sdl_data_ = nullptr;
};

}  // namespace engine
