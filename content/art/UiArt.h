#pragma once
#include "content/art/SpriteArt.h"
#include "content/art/UiColors.h"

namespace content {

// The board's backdrop: a soft vertical gradient from indigo to deep navy with a glow where
// the bottles stand; a phone-shaped picture (9:16) meant to be fitted to cover the screen.
SpriteArt background_art();
// The menu's backdrop: the same family, warmer at the top.
SpriteArt menu_background_art();
// A white card with rounded corners and a soft shadow, for panels and pop-ups; nine-sliced.
SpriteArt panel_art();
// A raised pill button face in one of the `UiColors::kButtonTints`; nine-sliced.
SpriteArt button_art(const UiColors::Tint& tint);
// A raised round button face, for the icon buttons of the heads-up display.
SpriteArt round_button_art(const UiColors::Tint& tint);
// The hollow a level tile sits in, seen when the tile's fill is hidden (a locked level).
SpriteArt tile_slot_art();
// The fill of a level tile: a raised rounded square.
SpriteArt tile_art();

}  // namespace content
