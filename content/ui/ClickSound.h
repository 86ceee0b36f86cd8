#pragma once
#include <functional>

#include "platform/UiClickReceiver.h"

namespace content {

// The click of a control, heard when the sound switch is on. On the entity of a button (or of
// another click receiver), it is clicked together with it.
class ClickSound : public engine::UiClickReceiver {
 public:
  // Asked at each click; an empty test always clicks (a locked level tile stays silent).
  std::function<bool()> audible;

 protected:
  void on_click() override;
};

}  // namespace content
