#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

// A control that runs its click listeners when the pointer goes down and comes up on it.
// Its look is the UiImage on the same entity, tinted while pressed or while not
// interactable. Click receivers on the same entity are clicked with it, all in the order the
// components were added.
class UiButton : public Component {
 public:
  using Listener = std::function<void()>;

  // A button that is not interactable shows `disabled_tint`, ignores clicks and still
  // keeps them from what lies beneath it.
  bool interactable = true;
  Color normal_tint = Color::white();
  Color pressed_tint{0.78f, 0.78f, 0.78f, 1};
  Color disabled_tint{0.78f, 0.78f, 0.78f, 0.5f};

  // Adds a listener, run after those added before it; an empty one is skipped.
  void add_listener(Listener listener);
  // Removes every listener.
  void remove_all_listeners();
  std::size_t listener_count() const { return listeners_.size(); }

  // Runs the listeners present at the call, in order; one that throws is logged and the
  // others still run. Listeners added or removed meanwhile count from the next click.
  void run_listeners();

  // The tint of the button's image in its current state.
  Color tint(bool pressed) const;

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
