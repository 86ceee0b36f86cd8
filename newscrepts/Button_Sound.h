#pragma once
#include <array>
#include <string>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"
#include "platform/UiClickReceiver.h"

// The sound switch on a button: a click flips it, and the button's picture shows the stored
// switch each time the button is enabled and follows every change while it is, whichever
// toggle made it.
class Button_Sound : public engine::UiClickReceiver {
 public:
  // Texture names: element 0 is shown while sound is on, element 1 while it is off.
  std::array<std::string, 2> _soundOnandOFFBtn;

 protected:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_click() override;

 private:
  void ShowPicture(bool on);

  engine::Ref<engine::UiButton> _btn;
  engine::Subscription stateChanged_;
};
