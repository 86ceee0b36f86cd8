#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

class Level_Panel;

namespace components {

// The heading of the level panel: the name of the mode its grid shows and how far the player
// has come in it, brought up to date each time the panel opens.
class LevelPanelHeading : public engine::Component {
 public:
  engine::Ref<Level_Panel> panel;
  engine::Ref<engine::UiText> title;
  engine::Ref<engine::UiText> progress;

 protected:
  void on_enable() override;
};

}  // namespace components
