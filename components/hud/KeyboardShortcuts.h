#pragma once
#include "platform/Component.h"

namespace components {

// The keys a desktop player reaches for: Escape pauses (and resumes from the pause panel),
// Z or Backspace takes back the last pour.
class KeyboardShortcuts : public engine::Component {
 protected:
  void on_frame() override;
};

}  // namespace components
