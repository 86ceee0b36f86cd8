#include "engine/sdl_audio/SdlAudio.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/sdl_audio/QuietAudioProbe.h"
#include "engine/sdl_audio/SoundDrivers.h"
#include "platform/Log.h"

namespace engine {

SdlAudio::SdlAudio(bool muted) : muted_(muted) {
  mixer_.set_muted(muted_);
  // A game muted from the start opens no device at all: no audio thread waking for nothing.
  if (!muted_) open_device();
}

SdlAudio::~SdlAudio() {
  if (!device_) return;
  // Closing waits for the device's thread, so the mixer is no longer read once it is gone.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
  constexpr int kFrameBytes = kOutputs * static_cast<int>(sizeof(std::int16_t));
  static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<std::int16_t*>(stream),
                                           static_cast<std::size_t>(bytes / kFrameBytes));
}

SDL_AudioDeviceID SdlAudio::open_on_current_driver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputs;
  want.samples = 1024;
  want.callback = fill;
  want.userdata = this;
  // No format changes allowed: the clip cache converts to exactly this format, SDL the rest.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

void SdlAudio::open_device() {
  tried_ = true;
  const std::optional<std::string> found = SoundDrivers::present();
  if (found && found->empty()) {
    Log::warning(
        "No audio device could be opened (no sound server or sound card was found); the game "
        "runs without sound");
    return;
  }
  if (found) SDL_SetHint(SDL_HINT_AUDIODRIVER, found->c_str());
  {
    QuietAudioProbe quiet;
    device_ = open_on_current_driver();
  }
  // Without a device nothing is mixed, converted or kept: every sound is simply not started,
  // as when the game is muted from the start.
  if (!device_)
    Log::warning(std::string("No audio device could be opened (") + SDL_GetError() +
                 "); the game runs without sound");
  else
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::play_once(const AudioClip& clip, Vec3 where, float volume) {
  start(clip, where, volume, false);
}

VoiceId SdlAudio::start(const AudioClip& clip, Vec3, float volume, bool loop) {
  if (!device_ || !clip) return {};
  VoiceMixer::Samples samples = clips_.samples(clip);
  if (!samples) return {};
  Lock lock(device_);
  return mixer_.start(std::move(samples), volume, loop);
}

void SdlAudio::stop(VoiceId voice) {
  if (!device_) return;
  Lock lock(device_);
  mixer_.stop(voice);
}

void SdlAudio::set_volume(VoiceId voice, float volume) {
  if (!device_) return;
  Lock lock(device_);
  mixer_.set_volume(voice, volume);
}

bool SdlAudio::playing(VoiceId voice) const {
  if (!device_) return false;
  Lock lock(device_);
  return mixer_.playing(voice);
}

void SdlAudio::set_muted(bool muted) {
  muted_ = muted;
  {
    Lock lock(device_);
    mixer_.set_muted(muted_);
  }
  if (!muted_ && !tried_) open_device();
}

void SdlAudio::late(World&) {
  if (!device_) return;
  Lock lock(device_);
  clips_.prune(mixer_);
}

}  // namespace engine
