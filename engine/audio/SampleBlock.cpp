/*
 * Keeps samples in a vector the block itself owns, so being played drops nothing.
 */
#include "engine/audio/SampleBlock.h"

#include <utility>

namespace engine {
namespace {

class HeldSamples : public SampleBlock {
 public:
  explicit HeldSamples(std::vector<std::int16_t> samples) : samples_(std::move(samples)) {
    // Taken from the member, since the move has handed the argument's storage over to it.
    show(samples_.data(), samples_.size());
  }
  void played(std::size_t, std::size_t) const override {}

 private:
  std::vector<std::int16_t> samples_;
};

}  // namespace

std::shared_ptr<const SampleBlock> SampleBlock::held(std::vector<std::int16_t> samples) {
  return std::make_shared<const HeldSamples>(std::move(samples));
}

}  // namespace engine
