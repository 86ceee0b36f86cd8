#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers of sprites, from the back to the front: "Default", then "Front".
class SpriteLayers {
 public:
  static const std::vector<std::string>& names();
  // The position of the layer from the back, or -1 when no layer has this name.
  static int rank(std::string_view name);
  // The names joined for a message: "Default, Front".
  static std::string listed();
};

}  // namespace engine
