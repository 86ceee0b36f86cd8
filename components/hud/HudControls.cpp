#include "components/hud/HudControls.h"

#include <algorithm>

#include "newscrepts/Level_Manager.h"
#include "platform/Entity.h"
#include "platform/UiCanvas.h"

namespace components {

void HudControls::Refresh() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  const bool playing = board && board->CurrentState() == Level_Manager::State::Playing;
  if (undo) undo->interactable = playing && board->HaveUndo();
  if (redo) redo->interactable = playing && board->HaveRedo();
  if (hint) hint->interactable = playing;
  if (extraBottle) {
    // Every column but the last has its bottle from the start; the last is the extra one.
    const auto& map = board ? board->Level().map : nullptr;
    extraBottle->interactable = playing && map && board->Holders().size() < map->size();
  }
  if (const engine::Ref<engine::UiCanvas> canvas = entity().get<engine::UiCanvas>())
    Fit(canvas->size().x, canvas->size().y);
}

void HudControls::Fit(float canvasWidth, float canvasHeight) {
  const float s = canvasWidth > canvasHeight ? landscapeScale : 1.0f;
  // A bar grows about its middle edge; it spans 1/s of the canvas so that it still reaches
  // from one side margin to the other once scaled.
  for (const engine::Ref<engine::UiRect>& bar : {topBar, bottomBar}) {
    if (!bar) continue;
    bar->transform().set_local_scale({s, s, 1});
    bar->anchor_min.x = 0.5f - 0.5f / s;
    bar->anchor_max.x = 0.5f + 0.5f / s;
    bar->size.x = -2 * metrics.edge / s;
  }
  if (bottomBar) bottomBar->position.y = -(metrics.edge + metrics.bannerRoom);
  if (!tutorial) return;
  tutorial->transform().set_local_scale({s, s, 1});
  const float room = canvasWidth / s - bottomButtonsWidth;
  if (room >= tutorialWidth) {
    // On one line if the room allows it.
    tutorial->size.x = std::min(room, 2 * tutorialWidth);
    tutorial->position = {0, -(metrics.edge + metrics.bannerRoom)};
  } else {
    tutorial->size.x = tutorialWidth;
    tutorial->position = {0, -(2 * metrics.edge + metrics.barHeight * s + metrics.bannerRoom)};
  }
}

}  // namespace components
