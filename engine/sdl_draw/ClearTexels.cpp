/*
 * Scans a picture's alpha once, packing each row into whole bytes of bits.
 */
#include "engine/sdl_draw/ClearTexels.h"

namespace engine {

// The stride rounds up, so 10 texels take 2 bytes.
ClearTexels::ClearTexels(const std::uint8_t* rgba, int pitch, int width, int height)
    : stride_(static_cast<std::size_t>(width + 7) / 8),
      bits_(stride_ * static_cast<std::size_t>(height), 0) {
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint8_t* bits = bits_.data() + static_cast<std::size_t>(y) * stride_;
    // Texel 10 maps to byte 1, bit 2.
    for (int x = 0; x < width; ++x)
      if (row[x * 4 + 3] == 0)
        bits[x >> 3] = static_cast<std::uint8_t>(bits[x >> 3] | (1 << (x & 7)));
  }
}

}  // namespace engine
