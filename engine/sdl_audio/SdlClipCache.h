#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl_audio/MixerLibrary.h"
#include "platform/AudioClip.h"

namespace engine {

// Mixer chunks made from clips, converted once to the mixer's sample rate and channel count
// (16-bit samples). A chunk is kept while its clip lives (or while it still sounds), so
// replaying a clip costs nothing.
class SdlClipCache {
 public:
  SdlClipCache(int rate, int channels) : rate_(rate), channels_(channels) {}
  SdlClipCache(const SdlClipCache&) = delete;
  SdlClipCache& operator=(const SdlClipCache&) = delete;
  ~SdlClipCache();

  // The chunk for a clip, or nullptr when it cannot be played (logged once per clip).
  Mix_Chunk* chunk(const AudioClip& clip);
  // Frees the chunks whose clips are gone and that no channel is playing.
  void prune();
  void clear();

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const { MixerLibrary::get()->free_chunk(c); }
  };
  struct Entry {
    std::weak_ptr<const void> clip;
    // The converted samples; the chunk points into them and does not own them.
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
  };

  static bool sounding(const Mix_Chunk* chunk);
  Entry convert(const AudioClip& clip) const;

  int rate_;
  int channels_;
  std::vector<Entry> entries_;
};

}  // namespace engine
