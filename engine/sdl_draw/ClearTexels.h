#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One bit for each texel of a picture: set where it is wholly clear. Far smaller than the
// picture, it stays in the processor's caches while the picture's rows do not, so a pixel
// whose texel is clear is known for that without the texel being fetched.
class ClearTexels {
 public:
  // From pixels with their alpha in the fourth byte of each, `pitch` bytes a row.
  ClearTexels(const std::uint8_t* rgba, int pitch, int width, int height);

  bool clear(int x, int y) const {
    return (bits_[static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x >> 3)] >>
            (x & 7)) &
           1;
  }

 private:
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> bits_;
};

}  // namespace engine
