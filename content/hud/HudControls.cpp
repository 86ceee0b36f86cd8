#include "content/hud/HudControls.h"

#include <algorithm>

#include "content/hud/HudLook.h"
#include "newscrepts/Level_Manager.h"
#include "platform/Entity.h"
#include "platform/UiCanvas.h"

namespace content {

void HudControls::Refresh() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  const bool playing = board && board->CurrentState() == Level_Manager::State::Playing;
  if (undo) undo->interactable = playing && board->HaveUndo();
  if (extraBottle) {
    // Every column but the last has its bottle from the start; the last is the extra one.
    const auto& map = board ? board->Level().map : nullptr;
    extraBottle->interactable = playing && map && board->Holders().size() < map->size();
  }
  if (!tutorial) return;
  const engine::Ref<engine::UiCanvas> canvas = entity().get<engine::UiCanvas>();
  const float room = (canvas ? canvas->size().x : 0) - bottomButtonsWidth;
  if (room >= tutorialWidth) {
    // On one line if the room allows it.
    tutorial->size.x = std::min(room, 2 * tutorialWidth);
    tutorial->position = {0, -hud_look::kEdge};
  } else {
    tutorial->size.x = tutorialWidth;
    tutorial->position = {0, -(hud_look::kEdge + hud_look::kBarHeight + hud_look::kEdge)};
  }
}

}  // namespace content
