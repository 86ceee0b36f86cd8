#pragma once
#include "content/art/SpriteArt.h"

namespace content {

// The glass of a bottle, drawn behind the bands: shadow, walls, cavity, rim. Its pivot is
// the bottle's origin (see BottleGeometry).
SpriteArt bottle_art();
// The reflections on the glass, drawn in front of the bands with the same size and pivot.
SpriteArt bottle_shine_art();
// A soft warm halo round the outside of the glass, for a lifted bottle.
SpriteArt bottle_glow_art();
// The body of a band, greyscale for tinting: the cavity's width, one unit tall at scale 1,
// its pivot on its lower edge so that scaling it in y grows it upward. Its shading runs
// across only, so stretching keeps it intact.
SpriteArt band_art();
// The rounded foot of the lowest band, the cavity's bottom corners, with the same shading
// as the body; pivot on its lower edge, `BottleGeometry::kBottomPieceHeight` tall.
SpriteArt band_bottom_art();
// The falling stream, greyscale for tinting: one unit long, pivot on its top edge so that a
// scale in y hangs it down by that many units.
SpriteArt stream_art();

}  // namespace content
