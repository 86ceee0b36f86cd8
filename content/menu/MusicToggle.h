#pragma once
#include "newscrepts/ButtonsManager.h"
#include "platform/Ref.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiImage.h"

namespace content {

// A music switch on a button: a click stops the music when it plays and starts it otherwise
// (through the menu's ButtonsManager when it has one, else through the music holder), and the
// icon follows the music however it was switched.
class MusicToggle : public engine::UiClickReceiver {
 public:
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

}  // namespace content
