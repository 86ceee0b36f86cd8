#pragma once
#include <string>

#include "platform/Ref.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiText.h"

namespace content {

// A setting on its button: a click moves it on to its next word ("off" to "on", "normal" to
// "fast" to "instant" and round again) in the store, and the label reads the word ("On",
// "Fast") however the setting was changed (a script, the command line).
class SettingSwitch : public engine::UiClickReceiver {
 public:
  // The setting's name, as scripts and the command line give it ("reduced-motion").
  std::string setting = "reduced-motion";
  engine::Ref<engine::UiText> label;

 protected:
  void on_enable() override { show(); }
  void on_frame() override { show(); }
  void on_click() override;

 private:
  void show();
};

}  // namespace content
