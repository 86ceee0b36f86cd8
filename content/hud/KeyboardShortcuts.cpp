#include "content/hud/KeyboardShortcuts.h"

#include "content/hud/HintGiver.h"
#include "newscrepts/Game_Panel.h"
#include "newscrepts/Pause_Pan.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace content {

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
  // The board's keys only with the board in view: not under a panel.
  if (UIShared_Manager::ModalOpen()) return;
  using engine::Input;
  const bool ctrl = Input::key_held("Left Ctrl") || Input::key_held("Right Ctrl");
  const bool shift = Input::key_held("Left Shift") || Input::key_held("Right Shift");
  const bool z = Input::key_went_down("Z");
  if (Input::key_went_down("Y") || (z && ctrl && shift))
    hud->OnClickRedo();
  else if (z || Input::key_went_down("Backspace"))
    hud->OnClickUndo();
  if (!Input::key_went_down("H")) return;
  if (const engine::Ref<engine::Entity> canvas = world().find_any("Canvas"))
    if (const engine::Ref<HintGiver> hints = canvas->get<HintGiver>()) hints->RequestHint();
}

}  // namespace content
