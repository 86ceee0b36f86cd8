#pragma once
#include "newscrepts/ButtonsManager.h"
#include "platform/Ref.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiImage.h"

namespace components {

// A music switch on its button: a click stops the music when it plays and starts it otherwise
// (through the menu's ButtonsManager where there is one, else through the music holder
// directly), and the icon follows the music however it was switched.
class MusicToggle : public engine::UiClickReceiver {
 public:
  // May stay empty outside the menu.
  engine::Ref<ButtonsManager> buttons;
  engine::Ref<engine::UiImage> icon;

 protected:
  void on_enable() override { show(); }
  void on_frame() override { show(); }
  void on_click() override;

 private:
  static bool playing();
  void show();
};

}  // namespace components
