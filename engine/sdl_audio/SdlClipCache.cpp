#include "engine/sdl_audio/SdlClipCache.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/cache/CacheFile.h"
#include "engine/cache/SampleFile.h"
#include "platform/Log.h"

namespace engine {

VoiceMixer::Samples SdlClipCache::samples(const AudioClip& clip) {
  for (const Entry& e : entries_)
    if (!e.clip.owner_before(clip.identity()) && !clip.identity().owner_before(e.clip))
      return e.samples;
  entries_.push_back({clip.identity(), convert(clip)});
  return entries_.back().samples;
}

VoiceMixer::Samples SdlClipCache::convert(const AudioClip& clip) const {
  const SoundSamples& s = clip.samples();
  if (s.rate <= 0 || s.channels < 1 || s.channels > 8 || s.samples.empty()) {
    Log::error("The sound \"" + clip.name() +
               "\" cannot be played: it needs samples, a rate above 0 and 1 to 8 channels");
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(s.channels), s.rate, AUDIO_S16SYS,
                        static_cast<Uint8>(channels_), rate_) < 0) {
    Log::error("The sound \"" + clip.name() +
               "\" cannot be converted for the mixer: " + SDL_GetError());
    return nullptr;
  }
  // SDL converts in place in a buffer len_mult times the input's size.
  std::vector<std::int16_t> out(s.samples.size() *
                                static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy(s.samples.begin(), s.samples.end(), out.begin());
  if (cvt.needed) {
    cvt.buf = reinterpret_cast<Uint8*>(out.data());
    cvt.len = static_cast<int>(s.samples.size() * sizeof(std::int16_t));
    if (SDL_ConvertAudio(&cvt) < 0) {
      Log::error("The sound \"" + clip.name() +
                 "\" cannot be converted for the mixer: " + SDL_GetError());
      return nullptr;
    }
    out.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
  } else {
    out.resize(s.samples.size());
  }
  clip.let_go();  // the converted copy is the one that plays
#ifndef __EMSCRIPTEN__
  // The music is megabytes, played a little at a time: it is streamed from a file. A page's
  // files are in its memory anyway.
  constexpr std::size_t kStreamedBytes = 1 << 20;  // longer than a few seconds of sound
  if (out.size() * sizeof(std::int16_t) >= kStreamedBytes)
    if (const auto folder = CacheFile::directory())
      if (auto file = SampleFile::write(out, *folder)) return file;
#endif
  out.shrink_to_fit();
  return SampleBlock::held(std::move(out));
}

void SdlClipCache::prune(const VoiceMixer& mixer) {
  std::erase_if(entries_, [&](const Entry& e) {
    return e.clip.expired() && (!e.samples || !mixer.uses(*e.samples));
  });
}

}  // namespace engine
