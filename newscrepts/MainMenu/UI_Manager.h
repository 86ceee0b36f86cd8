#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Level_Panel;

namespace MainMenu {

class GameModPanel;

// The menu scene's screen controller: it hands the other menu classes the two panels.
class UI_Manager : public engine::Component {
 public:
  // The controller of the current menu scene; reads as empty once that scene has gone.
  static engine::Ref<UI_Manager> Instance() { return instance_; }

  // Set in the scene.
  engine::Ref<Level_Panel> levelsPanel1;
  engine::Ref<GameModPanel> gameModePanel1;

  engine::Ref<Level_Panel> LevelsPanel() const { return levelsPanel1; }
  engine::Ref<GameModPanel> GameModePanel() const { return gameModePanel1; }

  // Opens the maker's page in the store.
  void more_Games();

 protected:
  void on_create() override;

 private:
  static inline engine::Ref<UI_Manager> instance_;
};

}  // namespace MainMenu
