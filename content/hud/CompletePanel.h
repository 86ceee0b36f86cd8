#pragma once
#include "newscrepts/Lev_CompletePanel.h"
#include "platform/Entity.h"

namespace content {

// The completion panel under `canvas`, hidden: "LevelCompletePanel" with the title
// "CompleteTitle", three stars, the message "CompleteMessage" (hidden until the panel has
// shown) and its buttons, in reveal order, each a slot holding its control (at zero scale until
// they pop in):
//   "ContinueButton"        the next level (Lev_CompletePanel::_ClickContinue);
//   "RewardContinueButton"  the next level after a rewarded advertisement (rewardad);
//   "MenuButton"            back to the menu (_OnClickMM).
Lev_CompletePanel& build_complete_panel(engine::Entity& canvas);

}  // namespace content
