#pragma once
#include <string>
#include <vector>

#include "newscrepts/Show_Hid.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

// The panel that follows a won level: a message picked at random, then its buttons pop in
// one by one. It offers the next level, the next level after a rewarded advertisement, and
// the way back to the menu.
class Lev_CompletePanel : public Show_Hid {
 public:
  // Shows the chosen message; its entity stays hidden until the panel has finished showing.
  engine::Ref<engine::UiText> tos_txt;
  // The messages, one of which is shown per win; holds at least one.
  std::vector<std::string> tos;

  // The next level was asked for through a rewarded advertisement that has not been earned
  // yet. The ad controller reads and clears it when the reward arrives.
  static inline bool checknext = false;

  // The continue control: the next level of the mode, or the end-of-mode pop-up.
  void _ClickContinue();
  // The rewarded continue: asks for the advertisement, then sets checknext; the next level
  // follows only when the reward arrives.
  void rewardad();
  // The menu control: logs "mainmenu clicked" and loads "MainMenu".
  void _OnClickMM();

 protected:
  void OnnnShowCompleted() override;
  void on_destroy() override;
};
