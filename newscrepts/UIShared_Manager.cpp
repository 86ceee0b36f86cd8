/*
 * Answers for the shared panels through the one live instance, looked up anew on each call.
 * Without it, asking for the pop-up throws, while the pause panel reads as empty and ModalOpen as
 * false.
 */
#include "newscrepts/UIShared_Manager.h"

#include "platform/Errors.h"

engine::Ref<Pop_Panel> UIShared_Manager::PopUpPanel1() {
  const engine::Ref<UIShared_Manager> holder = Instance();
  if (!holder)
    throw engine::MissingValue(
        "There is no UIShared_Manager to hand out the shared pop-up; build the shared panels in "
        "the first scene");
  return holder->popUpPanel;
}

engine::Ref<Pause_Pan> UIShared_Manager::PausePanel1() {
  const engine::Ref<UIShared_Manager> holder = Instance();
  return holder ? holder->pausePanel : engine::Ref<Pause_Pan>{};
}

bool UIShared_Manager::ModalOpen() {
  const engine::Ref<UIShared_Manager> holder = Instance();
  if (!holder) return false;
  // The active flag stays set during a hide animation, so a closing panel still counts.
  const auto shown = [](const Show_Hid* panel) { return panel && panel->Showing1(); };
  return shown(holder->popUpPanel.get()) || shown(holder->pausePanel.get()) ||
         shown(holder->settingsPanel.get()) || shown(holder->keysPanel.get());
}
