#include "components/hud/KeyboardShortcuts.h"

#include "components/hud/HintGiver.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/Game_Panel.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/Level_Panel.h"
#include "newscrepts/MainMenu/GameModPanel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace components {
namespace {

using engine::Input;
using engine::Ref;

// Shown and not on its way out: a second Escape during a closing animation must not close
// the panel beneath as well.
bool open(const Show_Hid* panel) {
  return panel && panel->Showing1() && panel->_CurrentShowState() != Show_State::_HideAnimation2;
}

Ref<Game_Panel> hud() {
  const Ref<engine::Entity> root = engine::World::current().find("GamePanel");
  return root ? root->get<Game_Panel>() : Ref<Game_Panel>{};
}

bool board_in_view() { return !UIShared_Manager::ModalOpen(); }

// The same tap the pointer would make on the middle of the bottle, so the board's own rules
// (a pour running, the state of play) decide what it does. It lands in the next frame.
void pick(int bottle) {
  const Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || !board->_camera || !board_in_view()) return;
  const auto& holders = board->Holders();
  if (bottle >= static_cast<int>(holders.size()) || !holders[static_cast<std::size_t>(bottle)])
    return;
  const Ref<engine::BoxArea> area =
      holders[static_cast<std::size_t>(bottle)]->entity().get<engine::BoxArea>();
  if (!area) return;
  const engine::Vec2 at = board->_camera->world_to_screen(area->bounds().center);
  Input::feed_pointer_down(at);
  Input::feed_pointer_up(at);
}

bool press_first_button(Pop_Panel& pop) {
  if (pop._buttons.empty() || !pop._buttons.front()) return false;
  pop._buttons.front()->run_listeners();
  return true;
}

void back() {
  const Ref<UIShared_Manager> shared = UIShared_Manager::Instance();
  if (shared) {
    for (const Ref<Show_Hid>& top : {shared->keysPanel, shared->settingsPanel})
      if (open(top.get())) {
        top->Hide1(true, nullptr);
        return;
      }
    // The pop-up asks for a choice; backing out of it is its first button ("No", or the
    // only "Ok").
    if (open(shared->popUpPanel.get()) && press_first_button(*shared->popUpPanel)) return;
    if (open(shared->pausePanel.get())) {
      shared->pausePanel->OnClickCloseButton();
      return;
    }
    if (shared->pausePanel && shared->pausePanel->Showing1()) return;
  }
  if (const Ref<Game_Panel> game = hud()) {
    // What the pause button does: open the panel, then pop its buttons in.
    game->MenuClick();
    game->pausecall();
    return;
  }
  if (const Ref<MainMenu::UI_Manager> menu = MainMenu::UI_Manager::Instance()) {
    if (open(menu->levelsPanel1.get()))
      menu->levelsPanel1->Exit();
    else if (open(menu->gameModePanel1.get()))
      menu->gameModePanel1->Exit();
  }
}

void confirm() {
  const Ref<Game::UI_Manager> screens = Game::UI_Manager::Instance();
  if (!screens || !board_in_view()) return;
  const Ref<Lev_CompletePanel> panel = screens->levelCompletePanel;
  if (panel && panel->_CurrentShowState() == Show_State::_Show2) panel->_ClickContinue();
}

// One key for all the noise: anything audible goes quiet, else everything comes back.
void mute() {
  const bool audible = PlayerSettings::Get("sound") == "on" || PlayerSettings::Get("music") == "on";
  const char* word = audible ? "off" : "on";
  PlayerSettings::Set("sound", word);
  PlayerSettings::Set("music", word);
}

}  // namespace

void KeyboardShortcuts::Press(const KeyBinding& row) {
  switch (row.action) {
    case KeyAction::PickBottle:
      pick(row.bottle);
      return;
    case KeyAction::Undo:
      if (const Ref<Game_Panel> game = hud(); game && board_in_view()) game->OnClickUndo();
      return;
    case KeyAction::Redo:
      if (const Ref<Game_Panel> game = hud(); game && board_in_view()) game->OnClickRedo();
      return;
    case KeyAction::Hint:
      if (const Ref<engine::Entity> canvas = engine::World::current().find("Canvas");
          canvas && board_in_view())
        if (const Ref<HintGiver> hints = canvas->get<HintGiver>()) hints->RequestHint();
      return;
    case KeyAction::Restart:
      if (const Ref<Game_Panel> game = hud(); game && board_in_view()) game->Restart();
      return;
    case KeyAction::Back:
      back();
      return;
    case KeyAction::Confirm:
      confirm();
      return;
    case KeyAction::Mute:
      mute();
      return;
  }
}

void KeyboardShortcuts::on_frame() {
  const KeyPress held{"", Input::key_held("Left Ctrl") || Input::key_held("Right Ctrl"),
                      Input::key_held("Left Shift") || Input::key_held("Right Shift")};
  for (const KeyBinding& row : key_table())
    if (row.ctrl == held.ctrl && row.shift == held.shift && Input::key_went_down(row.key))
      Press(row);
}

}  // namespace components
