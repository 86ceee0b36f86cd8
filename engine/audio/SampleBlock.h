#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Interleaved 16-bit samples a voice plays, wherever they are kept: in memory, or in a file
// mapped into it, which can let what was played go again.
class SampleBlock {
 public:
  virtual ~SampleBlock() = default;
  SampleBlock(const SampleBlock&) = delete;
  SampleBlock& operator=(const SampleBlock&) = delete;

  // Samples held in memory.
  static std::shared_ptr<const SampleBlock> held(std::vector<std::int16_t> samples);

  const std::int16_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Samples [from, to) were just played. Called only by whoever mixes; a block kept in a
  // file drops them from memory, to be read back from the file should they be played again.
  virtual void played(std::size_t from, std::size_t to) const = 0;

 protected:
  SampleBlock() = default;
  void show(const std::int16_t* data, std::size_t size) {
    data_ = data;
    size_ = size;
  }

 private:
  const std::int16_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
