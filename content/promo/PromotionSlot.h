#pragma once
#include "newscrepts/buttoManager.h"
#include "platform/Entity.h"

namespace content {

// The promotion slot on `screen`, under its top-left corner: "PromoSlot" with the buttoManager
// and the four games' cards "PromoButton1" to "PromoButton4", each in the game's own colour
// with its emblem ("PromoButton1Emblem") over its name ("PromoButton1Name").
// Only the first is shown as built.
buttoManager& build_promotion_slot(engine::Entity& screen);

}  // namespace content
