#include "components/hud/KeyboardShortcuts.h"

#include "newscrepts/Game_Panel.h"
#include "newscrepts/Pause_Pan.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/Entity.h"
#include "platform/Input.h"

namespace components {

void KeyboardShortcuts::on_frame() {
  const engine::Ref<Game_Panel> hud = entity().get<Game_Panel>();
  if (!hud) return;
  if (engine::Input::key_went_down("Escape")) {
    const engine::Ref<Pause_Pan> pause = UIShared_Manager::PausePanel1();
    if (pause && pause->Showing1())
      pause->OnClickCloseButton();
    else if (!UIShared_Manager::ModalOpen()) {
      // What the pause button does: open the panel, then pop its buttons in.
      hud->MenuClick();
      hud->pausecall();
    }
  }
  // Undo only with the board in view: not under a panel.
  if ((engine::Input::key_went_down("Z") || engine::Input::key_went_down("Backspace")) &&
      !UIShared_Manager::ModalOpen())
    hud->OnClickUndo();
}

}  // namespace components
