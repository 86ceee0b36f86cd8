/*
 * Keeps one sound as the single record of a CacheFile: rate, channel count, then the raw 16-bit
 * samples. load() reads the fields in the order and widths save() writes them, and gives a sound
 * only when the whole file and its one record pass.
 */
#include "engine/cache/SoundCache.h"

#include <cstdint>

#include "engine/cache/ByteReader.h"
#include "engine/cache/ByteWriter.h"
#include "engine/cache/CacheFile.h"

namespace engine {

std::optional<SoundSamples> SoundCache::load(const std::filesystem::path& file,
                                             std::string_view key) {
  std::optional<SoundSamples> sound;
  int records = 0;
  const bool whole = CacheFile::visit(file, key, [&](const CacheFile::View& record) {
    if (++records > 1) return false;
    ByteReader in(record.bytes, record.size);
    std::int32_t rate = 0, channels = 0;
    // The samples must fill whole frames: in stereo a frame is 4 bytes, so 4002 bytes are refused.
    if (!in.value(rate) || !in.value(channels) || rate <= 0 || channels <= 0 || channels > 8 ||
        in.left() % (sizeof(std::int16_t) * static_cast<std::size_t>(channels)) != 0)
      return false;
    sound.emplace();
    sound->rate = rate;
    sound->channels = channels;
    sound->samples.resize(in.left() / sizeof(std::int16_t));
    in.bytes(sound->samples.data(), in.left());
    return true;
  });
  // A file with no records also visits as true, so the count is tested too; after a second record
  // the sound already filled is dropped.
  if (!whole || records != 1) return std::nullopt;
  return sound;
}

bool SoundCache::save(const std::filesystem::path& file, std::string_view key,
                      const SoundSamples& sound) {
  ByteWriter out;
  out.value(static_cast<std::int32_t>(sound.rate));
  out.value(static_cast<std::int32_t>(sound.channels));
  out.bytes(sound.samples.data(), sound.samples.size() * sizeof(std::int16_t));
  // load() does not look at the record's name.
  return CacheFile::save(file, key, {{"sound", std::move(out.data())}});
}

}  // namespace engine
