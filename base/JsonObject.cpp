/*
 * Finding a member copies none of its JSON: the value returned points into the tree it shares.
 */
#include "base/JsonObject.h"

#include "base/JsonTree.h"

namespace engine {

std::optional<JsonValue> JsonObject::find(std::string_view key) const {
  const nlohmann::json& node = *value_.node_;
  const auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  return value_.member(std::string(key), &*it);
}

}  // namespace engine
