#pragma once
#include "newscrepts/Show_Hid.h"

// The pause panel of the game scene. While it is on screen the game clock stands still (time
// scale 0); once it is gone the clock runs again at the scale it had, unless something set
// the scale meanwhile (the menu control sets it to 1). Its own animation runs on unscaled
// time, and the board leaves taps alone while it is open (UIShared_Manager::ModalOpen).
class Pause_Pan : public Show_Hid {
 public:
  // The close control: hides the shared pause panel with the animation.
  void OnClickCloseButton();
  // The menu control: logs "OnClickMenuButton called", sets the time scale to 1, hides the
  // shared pause panel with the animation and loads "MainMenu".
  void OnClickMenuButton();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  float scaleBefore_ = 1;
};
