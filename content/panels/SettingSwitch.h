#pragma once
#include "newscrepts/PlayerSettings.h"
#include "platform/Ref.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiText.h"

namespace content {

// An on/off setting on its button: a click flips it in the store, and the label reads "On" or
// "Off" however the setting was changed (a script, the command line).
class SettingSwitch : public engine::UiClickReceiver {
 public:
  PlayerSettings::Toggle toggle = PlayerSettings::Toggle::ReducedMotion;
  engine::Ref<engine::UiText> label;

 protected:
  void on_enable() override { show(); }
  void on_frame() override { show(); }
  void on_click() override;

 private:
  void show();
};

}  // namespace content
