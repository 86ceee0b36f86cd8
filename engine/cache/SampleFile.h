#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/SampleBlock.h"

namespace engine {

// Samples written to a file of their own with no name (it goes when its last user does) and
// mapped back. Played, they are read from the system's file cache and dropped from our memory
// again a little behind where the voice is, as a long piece of music is streamed rather
// than held: the music costs a few pages instead of megabytes.
class SampleFile : public SampleBlock {
 public:
  // The samples in a file in `folder` (made when missing), or nothing when it cannot hold
  // them there, and they are best kept in memory.
  static std::shared_ptr<const SampleBlock> write(const std::vector<std::int16_t>& samples,
                                                  const std::filesystem::path& folder);
  // Only write() has the key; the block then owns the mapping.
  class Key {
    friend class SampleFile;
    Key() = default;
  };
  SampleFile(Key, void* map, std::size_t bytes);
  ~SampleFile() override;

  void played(std::size_t from, std::size_t to) const override;

 private:
  void* map_;
  std::size_t bytes_;
  // Bytes from the start whose pages were let go since the voice last began there.
  mutable std::size_t dropped_ = 0;
};

}  // namespace engine
