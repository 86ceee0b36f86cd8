#pragma once
#include <string_view>

namespace engine {

class Component;
class Entity;

// The bookkeeping around the component hooks, kept in one place so no derived component
// can skip it: flags, routine clean-up, and logging of hooks that throw.
class Lifecycle {
 public:
  // Runs on_create and on_enable as far as the entity's state allows.
  static void wake(Component& c);
  static void enable(Component& c);
  static void disable(Component& c);
  static void start(Component& c);
  static void frame(Component& c);
  // Disable and destroy hooks, routines ended, references emptied.
  static void destroy(Component& c);

  // An entity subtree became active or inactive in the hierarchy.
  static void activate_tree(Entity& e);
  static void deactivate_tree(Entity& e);
  // True while hooks are being held back (a scene or a template is being built).
  static bool holding();
  static void hold();
  static void release();

 private:
  template <class Fn>
  static void guarded(Component& c, std::string_view hook, Fn&& fn);
};

}  // namespace engine
