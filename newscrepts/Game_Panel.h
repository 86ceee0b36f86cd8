#pragma once
#include "newscrepts/Show_Hid.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

// The heads-up display of the game scene: the level number, the tutorial hint of level 1,
// and the undo, redo, restart and pause controls.
class Game_Panel : public Show_Hid {
 public:
  // Set in the scene.
  engine::Ref<engine::UiText> levText;
  // Its entity is shown on level 1 only.
  engine::Ref<engine::UiText> tutorial;

  // Takes back the board's newest pour.
  void OnClickUndo();
  // Pours the newest taken-back pour again.
  void OnClickRedo();
  // Asks for an interstitial, sets the time scale to 1 and plays the same level afresh.
  void Restart();
  // Opens the shared pause panel.
  void MenuClick();
  // Pops the pause panel's buttons in one by one (the "uimanager" object's reveal).
  void pausecall();
  // Does nothing; kept for a reverse control.
  void reversecall() {}

 protected:
  void on_start() override;
};
