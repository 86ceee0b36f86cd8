#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

namespace components {

// The front screen's way straight back into play: offered only while there is a level to
// continue, with that level's mode and number under it. It sits on the control's holder,
// which it hides when there is nothing to offer.
class ContinueOffer : public engine::Component {
 public:
  engine::Ref<engine::UiText> caption;

  // Starts the level to continue, as a tap on its tile would.
  void Continue();

 protected:
  void on_start() override;
};

}  // namespace components
