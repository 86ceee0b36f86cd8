#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

class Lev_CompletePanel;

namespace Game {

// The game scene's screen controller, on the scene's "Canvas": after a win it waits, sets
// off the celebration at the middle of the screen, shows the completion panel, and moves on
// to the next level of the mode or closes a finished mode with a pop-up.
class UI_Manager : public engine::Component {
 public:
  // The controller of the current game scene; reads as empty once that scene has gone.
  static engine::Ref<UI_Manager> Instance() { return instance_; }

  // Set in the scene.
  engine::Ref<Lev_CompletePanel> levelCompletePanel;
  // The celebration; a copy is made for each win and decides its own life.
  engine::Template w_Effect;

  // Loads the mode's next level, or, after its last one, shows "Congratulations!" whose
  // "Ok" goes back to the menu.
  void LoadNextLevel();

 protected:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  // 2 seconds after the win the celebration, 0.9 seconds later the completion panel.
  engine::Routine CompletionSequence();

  static inline engine::Ref<UI_Manager> instance_;
  engine::Subscription levelCom_;
};

}  // namespace Game
