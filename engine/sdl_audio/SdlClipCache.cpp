#include "engine/sdl_audio/SdlClipCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace engine {

SdlClipCache::~SdlClipCache() { clear(); }

void SdlClipCache::clear() { entries_.clear(); }

Mix_Chunk* SdlClipCache::chunk(const AudioClip& clip) {
  for (const Entry& e : entries_)
    if (!e.clip.owner_before(clip.identity()) && !clip.identity().owner_before(e.clip))
      return e.chunk.get();
  entries_.push_back(convert(clip));
  return entries_.back().chunk.get();
}

SdlClipCache::Entry SdlClipCache::convert(const AudioClip& clip) const {
  Entry entry{clip.identity(), {}, nullptr};
  const SoundSamples& s = clip.samples();
  if (s.rate <= 0 || s.channels < 1 || s.channels > 8 || s.samples.empty()) {
    Log::error("The sound \"" + clip.name() +
               "\" cannot be played: it needs samples, a rate above 0 and 1 to 8 channels");
    return entry;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(s.channels), s.rate, AUDIO_S16SYS,
                        static_cast<Uint8>(channels_), rate_) < 0) {
    Log::error("The sound \"" + clip.name() +
               "\" cannot be converted for the mixer: " + SDL_GetError());
    return entry;
  }
  const std::size_t raw = s.samples.size() * sizeof(std::int16_t);
  entry.bytes.resize(raw * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(entry.bytes.data(), s.samples.data(), raw);
  std::size_t length = raw;
  if (cvt.needed) {
    cvt.buf = entry.bytes.data();
    cvt.len = static_cast<int>(raw);
    if (SDL_ConvertAudio(&cvt) < 0) {
      Log::error("The sound \"" + clip.name() +
                 "\" cannot be converted for the mixer: " + SDL_GetError());
      return entry;
    }
    length = static_cast<std::size_t>(cvt.len_cvt);
  }
  entry.bytes.resize(length);
  entry.chunk.reset(
      MixerLibrary::get()->quick_load_raw(entry.bytes.data(), static_cast<Uint32>(length)));
  if (!entry.chunk)
    Log::error("The sound \"" + clip.name() +
               "\" cannot be loaded by the mixer: " + Mix_GetError());
  else
    clip.let_go();  // the mixer's copy is the one that plays
  return entry;
}

bool SdlClipCache::sounding(const Mix_Chunk* chunk) {
  const MixerLibrary& mix = *MixerLibrary::get();
  const int channels = mix.allocate_channels(-1);
  for (int ch = 0; ch < channels; ++ch)
    if (mix.playing(ch) && mix.get_chunk(ch) == chunk) return true;
  return false;
}

void SdlClipCache::prune() {
  std::erase_if(entries_, [](const Entry& e) {
    return e.clip.expired() && (!e.chunk || !sounding(e.chunk.get()));
  });
}

}  // namespace engine
