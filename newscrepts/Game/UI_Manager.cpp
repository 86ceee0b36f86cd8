/*
 * Runs what follows a win in the game scene. The board's LevelCom event starts a timed routine
 * that spawns the celebration and then shows the completion panel. LoadNextLevel is a separate
 * step, taken when that panel's continue control is clicked: it reads the mode and level from the
 * board, then loads the following level or ends the mode with a pop-up.
 */
#include "newscrepts/Game/UI_Manager.h"

#include "newscrepts/GameManager.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace Game {
namespace {

// The world point under the middle of the screen, on the plane of the board.
engine::Vec3 ScreenCentre() {
  const engine::Ref<engine::Camera> eye = engine::Camera::main();
  if (!eye) return {};
  engine::Vec3 at = eye->screen_to_world({static_cast<float>(engine::Screen::width()) * 0.5f,
                                          static_cast<float>(engine::Screen::height()) * 0.5f});
  // Whatever depth the conversion gives is dropped, so the effect lands on the plane z = 0.
  at.z = 0;
  return at;
}

}  // namespace

void UI_Manager::on_create() { instance_ = engine::make_ref(*this); }

void UI_Manager::on_enable() {
  // The handler captures this component, so the subscription is held only while it is enabled and
  // on_disable drops it.
  levelCom_ = Level_Manager::LevelCom.subscribe([this] { run(CompletionSequence()); });
}

void UI_Manager::on_disable() { levelCom_.reset(); }

engine::Routine UI_Manager::CompletionSequence() {
  co_await engine::wait_seconds(2.0f);
  // The waits do not depend on the effect: with no template set, the panel still appears 2.9
  // seconds after the win.
  if (w_Effect) world().spawn(w_Effect, ScreenCentre());
  co_await engine::wait_seconds(0.9f);
  if (levelCompletePanel) levelCompletePanel->Show1(true, nullptr);
}

void UI_Manager::LoadNextLevel() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) {
    engine::Log::error("LoadNextLevel found no board to take the mode and level from");
    return;
  }
  const GameMode m = board->GameMode();
  const std::int32_t n = board->Level().no;
  // Asked before GetLevel, so that number n + 1 is fetched only if the mode has it; after the last
  // level control falls through to the pop-up.
  if (Res_Manager::H_Level(m, n + 1)) {
    GameManager::LoadGame({m, Res_Manager::GetLevel(m, n + 1)}, true, 2);
    return;
  }
  UIShared_Manager::PopUpPanel1()->Info("Congratulations!",
                                        "You have successfully completed this Game Mode",
                                        [] { GameManager::LoadScene("MainMenu", true, 5); });
}

}  // namespace Game
