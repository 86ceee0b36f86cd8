#pragma once
#include <string_view>

#include "content/art/SpriteArt.h"
#include "platform/Color.h"

namespace content {

// How a promoted game's card looks, worked out from the game's name alone, so the same game
// always gets the same card and different games mostly differ: the card's colour, deep
// enough for white letters, and which of the emblems it shows.
struct PromoLook {
  engine::Color face;
  int emblem = 0;
};
inline constexpr int kPromoEmblems = 4;
PromoLook promo_look(std::string_view name);

// The white emblem `kind` (0 to kPromoEmblems - 1) of a promoted game's card: a star, a
// drop, a pair of rings and a leaf.
SpriteArt promo_emblem_art(int kind);

}  // namespace content
