#include "content/promo/Promotions.h"

#include "content/promo/PromotionSlot.h"
#include "content/promo/RateUsPrompt.h"
#include "newscrepts/MainMenu/MMenuPanel.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace content {

void add_promotions(engine::Entity& canvas) {
  // On the front screen rather than the canvas, so the mode and level panels cover the slot.
  if (const auto front = canvas.world().find_component<MainMenu::MMenuPanel>())
    build_promotion_slot(front->entity());
  else
    engine::Log::error(
        "The promotion slot needs the menu's front screen (MainMenu::MMenuPanel); "
        "build the front screen before add_promotions");
  build_rate_us_prompt(canvas);
}

}  // namespace content
