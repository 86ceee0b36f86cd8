#pragma once
#include "newscrepts/buttoManager.h"
#include "platform/Entity.h"

namespace content {

// The promotion slot on `screen`, under its top-left corner: "PromoSlot" with the buttoManager
// and the four games' tiles "PromoButton1" to "PromoButton4", each a coloured rounded tile
// with the game's initials ("PromoButton1Initials") and its name below ("PromoButton1Name").
// Only the first is shown as built.
buttoManager& build_promotion_slot(engine::Entity& screen);

}  // namespace content
