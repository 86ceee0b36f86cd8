#include "content/panels/SettingSwitch.h"

namespace content {

void SettingSwitch::on_click() {
  PlayerSettings::SetOn(toggle, !PlayerSettings::IsOn(toggle));
  show();
}

void SettingSwitch::show() {
  if (label) label->text = PlayerSettings::IsOn(toggle) ? "On" : "Off";
}

}  // namespace content
