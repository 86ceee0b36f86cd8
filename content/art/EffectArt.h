#pragma once
#include "content/art/SpriteArt.h"

namespace content {

// White pictures for effects, tinted and faded at run time; all centred.
SpriteArt circle_art();    // a filled disc
SpriteArt ring_art();      // a thin circle, for expanding rings
SpriteArt glow_art();      // a soft round light that fades to nothing at its edge
SpriteArt sparkle_art();   // a four-pointed twinkle with a soft halo
SpriteArt confetti_art();  // a small rounded flake

}  // namespace content
