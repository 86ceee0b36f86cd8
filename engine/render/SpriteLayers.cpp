/*
 * Names the sorting layers and turns a name into its rank, which is its place in the list.
 */
#include "platform/SpriteLayers.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

const std::vector<std::string>& SpriteLayers::names() {
  // Lowest layer first. Over must stay last, as SpriteDrawSource draws no rank beyond it.
  static const std::vector<std::string> layers{"Default", "Front", "Over"};
  return layers;
}

int SpriteLayers::rank(std::string_view name) {
  const auto& n = names();
  const auto it = std::find(n.begin(), n.end(), name);
  return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

// Still returns -1 after logging, so callers must test the result before storing it.
int SpriteLayers::rank_or_complain(std::string_view name) {
  const int found = rank(name);
  if (found < 0)
    Log::error("No sorting layer is named \"" + std::string(name) + "\"; use one of: " + listed());
  return found;
}

std::string SpriteLayers::listed() {
  std::string out;
  for (const auto& n : names()) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace engine
