#pragma once
#include "platform/Component.h"

namespace components {

// Plays the "Show" state of the entity's animator every time the entity is shown. The prompt
// and the promoted games are shown by activating them, with no panel to start the pop.
class PopInOnShow : public engine::Component {
 protected:
  void on_enable() override;
};

}  // namespace components
