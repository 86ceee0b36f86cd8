#pragma once
#include "content/art/SpriteArt.h"

namespace content {

// The marks drawn on the bands for players who cannot tell some colours apart, white for
// tinting: one square cell per colour id, side by side in id order. The colours that run
// together under the common deficiencies get marks whose outlines differ most.
SpriteArt band_symbols_art();

}  // namespace content
