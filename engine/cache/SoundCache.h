#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/SoundSamples.h"

namespace engine {

// A synthesised clip kept in a CacheFile of its own.
class SoundCache {
 public:
  // The clip in `file` when it holds exactly what `key` made; nothing otherwise.
  static std::optional<SoundSamples> load(const std::filesystem::path& file, std::string_view key);
  // False when the file could not be written.
  static bool save(const std::filesystem::path& file, std::string_view key,
                   const SoundSamples& sound);
};

}  // namespace engine
