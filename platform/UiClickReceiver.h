#pragma once
#include <functional>

#include "platform/Component.h"

namespace engine {

// Makes any widget clickable (a level tile, a toggle on a button). Either give it a handler
// or derive from it and override on_click.
class UiClickReceiver : public Component {
 public:
  UiClickReceiver() = default;
  explicit UiClickReceiver(std::function<void()> handler);

  // Replaces the handler; an empty one makes clicks do nothing.
  void set_handler(std::function<void()> handler);
  // Runs on_click; an error it throws is logged and goes no further.
  void receive_click();

 protected:
  // Runs the handler by default.
  virtual void on_click();

 private:
  std::function<void()> handler_;
};

}  // namespace engine
