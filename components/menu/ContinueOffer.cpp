#include "components/menu/ContinueOffer.h"

#include <string>

#include "newscrepts/ContinuePoint.h"
#include "newscrepts/GameManager.h"
#include "platform/Entity.h"

namespace components {

void ContinueOffer::on_start() {
  const std::optional<LoadGameData> target = ContinuePoint::Target();
  if (!target) {
    entity().set_active(false);
    return;
  }
  if (caption)
    caption->text =
        "Continue\n" + GameModeName(target->GameMode) + " " + std::to_string(target->Level.no);
}

void ContinueOffer::Continue() {
  // Asked afresh: the store is the truth, not what the screen showed when it came up.
  if (const std::optional<LoadGameData> target = ContinuePoint::Target())
    GameManager::LoadGame(*target, true, 2);
}

}  // namespace components
