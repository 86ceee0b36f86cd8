#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers of sprites, from the back to the front: "Default", "Front", and
// "Over", which draws above the scene's own interface but beneath panels and overlays shown
// over the scene (canvases of a higher order than 0).
class SpriteLayers {
 public:
  static const std::vector<std::string>& names();
  // The position of the layer from the back, or -1 when no layer has this name.
  static int rank(std::string_view name);
  // The position of the layer, or -1 after logging that no layer has this name and which do.
  static int rank_or_complain(std::string_view name);
  // The names joined for a message: "Default, Front, Over".
  static std::string listed();
};

}  // namespace engine
