#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/SpriteArt.h"

namespace content {

// One sprite the game can draw: its name and the function that paints it.
struct ArtEntry {
  std::string name;
  std::function<SpriteArt()> make;
};

// Every generated sprite, in a fixed order. Painting is left to the caller, so a loader can
// make all of them at start-up or only those a scene uses.
const std::vector<ArtEntry>& art_catalogue();

// Paints the sprite of that name; an unknown name raises engine::KeyNotFound naming it.
SpriteArt make_art(std::string_view name);

}  // namespace content
