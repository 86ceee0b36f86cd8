#pragma once
#include "newscrepts/UIShared_Manager.h"
#include "platform/World.h"

namespace content {

// Drawn and clicked above every scene's own canvas.
inline constexpr int kSharedPanelsOrder = 1000;

// "UIShared_Manager": a canvas above the scenes' own, kept across scenes, holding the shared
// pop-up, the pause panel, the settings panel and the key card, all hidden, and the keyboard's
// shortcuts. Meant for the first scene; a second one built later
// removes itself at the end of its first frame, as every singleton does.
UIShared_Manager& build_shared_panels(engine::World& world);

}  // namespace content
