#pragma once
#include "platform/Component.h"

namespace content {

// The keys a desktop player reaches for: Escape pauses (and resumes from the pause panel),
// Z or Backspace takes back the last pour, Y or Ctrl+Shift+Z pours it again, H asks for a
// hint.
class KeyboardShortcuts : public engine::Component {
 protected:
  void on_frame() override;
};

}  // namespace content
