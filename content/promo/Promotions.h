#pragma once
#include "platform/Entity.h"

namespace content {

// The menu's store links beyond its main buttons: the promotion slot on the front screen (the
// entity with the MainMenu::MMenuPanel, which must be built already) and the rate-us prompt
// above everything else on `canvas`. Call it last when building the menu's canvas.
void add_promotions(engine::Entity& canvas);

}  // namespace content
