#pragma once
#include <functional>
#include <string>

namespace engine {

class Entity;

// A named recipe for an entity tree, as an editor would have saved it. `build` receives
// the fresh root entity and adds children and components to it.
struct Template {
  std::string name;
  std::function<void(Entity& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
