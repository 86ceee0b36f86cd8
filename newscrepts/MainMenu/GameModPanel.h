#pragma once
#include "newscrepts/Show_Hid.h"

namespace MainMenu {

// The mode panel: one button per difficulty mode.
class GameModPanel : public Show_Hid {
 public:
  // Bound to the mode buttons, each passing its mode (0 Easy, 1 Normal, 2 Hard): fills the
  // level panel with that mode, shows it, and asks for an interstitial.
  void OnClickButton(int mode);
};

}  // namespace MainMenu
