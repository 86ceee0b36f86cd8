#include "engine/sdl_audio/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/sdl_audio/MixerLibrary.h"
#include "engine/sdl_audio/QuietAudioProbe.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

bool open_mixer(const MixerLibrary& mix, int rate, int outputs) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: the clip cache converts to exactly this format.
  if (mix.open_audio_device(rate, AUDIO_S16SYS, outputs, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

int mixer_volume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::SdlAudio(bool muted) : muted_(muted) {
  // A game muted from the start opens no device at all: no mixer thread waking for nothing.
  if (!muted_) open_device();
}

void SdlAudio::open_device() {
  tried_ = true;
  mix_ = MixerLibrary::get();
  if (!mix_) {
    Log::warning(std::string("No sound: ") + SDL_GetError());
    return;
  }
  {
    QuietAudioProbe quiet;
    open_ = open_mixer(*mix_, kRate, kOutputs);
  }
  if (!open_) {
    // A driver list such as "alsa,dummy" does not fall back when the device fails to open,
    // so we ask for the dummy driver ourselves, over whatever the environment chose.
    const std::string why = SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_ = open_mixer(*mix_, kRate, kOutputs);
    Log::warning("No audio device could be opened (" + why + "); the game runs without sound");
  }
  if (!open_) return;
  mix_->allocate_channels(kChannels);
  owners_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  mix_->halt_channel(-1);
  clips_.clear();
  mix_->close_audio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::play(const AudioClip& clip, float volume, bool loop, std::uint64_t owner) {
  if (!open_ || !clip) return -1;
  Mix_Chunk* chunk = clips_.chunk(clip);
  if (!chunk) return -1;
  // With every channel busy the sound is dropped, as a mixer does; nothing else is disturbed.
  const int ch = mix_->play_channel_timed(-1, chunk, loop ? -1 : 0, -1);
  if (ch < 0 || ch >= static_cast<int>(owners_.size())) return -1;
  mix_->volume(ch, mixer_volume(volume));
  owners_[ch] = owner;
  return ch;
}

void SdlAudio::play_once(const AudioClip& clip, Vec3, float volume) {
  play(clip, volume, false, 0);
}

VoiceId SdlAudio::start(const AudioClip& clip, Vec3, float volume, bool loop) {
  const VoiceId id{next_id_};
  if (play(clip, volume, loop, id.value) < 0) return {};
  ++next_id_;
  return id;
}

int SdlAudio::channel_of(VoiceId voice) const {
  if (!voice) return -1;
  auto it = std::find(owners_.begin(), owners_.end(), voice.value);
  return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
}

void SdlAudio::stop(VoiceId voice) {
  const int ch = channel_of(voice);
  if (ch < 0) return;
  mix_->halt_channel(ch);
  owners_[ch] = 0;
}

void SdlAudio::set_volume(VoiceId voice, float volume) {
  const int ch = channel_of(voice);
  if (ch >= 0) mix_->volume(ch, mixer_volume(volume));
}

bool SdlAudio::playing(VoiceId voice) const {
  const int ch = channel_of(voice);
  return ch >= 0 && mix_->playing(ch) != 0;
}

void SdlAudio::set_muted(bool muted) {
  muted_ = muted;
  if (!muted_ && !tried_) open_device();
  if (open_) mix_->master_volume(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudio::late(World&) {
  if (open_) clips_.prune();
}

}  // namespace engine
