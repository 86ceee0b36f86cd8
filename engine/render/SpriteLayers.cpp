#include "platform/SpriteLayers.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& SpriteLayers::names() {
  static const std::vector<std::string> layers{"Default", "Front"};
  return layers;
}

int SpriteLayers::rank(std::string_view name) {
  const auto& n = names();
  const auto it = std::find(n.begin(), n.end(), name);
  return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

std::string SpriteLayers::listed() {
  std::string out;
  for (const auto& n : names()) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace engine
