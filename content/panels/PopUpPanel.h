#pragma once
#include "newscrepts/Pop_Panel.h"
#include "platform/Entity.h"

namespace content {

// How many buttons the shared pop-up can show at once.
inline constexpr int kPopUpSlots = 3;

// The shared pop-up under `canvas`, hidden: "PopUpPanel" with "PopupTitle", "PopupMessage" and
// the slots "PopupButton0" to "PopupButton2" (labels "PopupButton0Label", ...) in
// "PopupButtons".
Pop_Panel& build_pop_up_panel(engine::Entity& canvas);

}  // namespace content
