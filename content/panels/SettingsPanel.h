#pragma once
#include "newscrepts/Show_Hid.h"
#include "platform/Entity.h"

namespace content {

// The settings panel under `canvas`, hidden: "SettingsPanel", titled "Settings", one row per
// setting whose feature the game has, then "Reset progress". Its clickable objects:
//   "SettingSound"          the sound switch (Button_Sound)
//   "SettingMusic"          the music switch
//   "SettingReducedMotion"  reduced motion, reading "On" or "Off"
//   "SettingKeyTags"        the key tags on the bottles, "On" or "Off"
//   "SettingDeadEnd"        the banner on a board that can no longer be won, "On" or "Off"
//   "SettingMissPutsDown"   whether a tap on no bottle puts the lifted one down, "On" or "Off"
//   "ResetProgressButton"   asks through the pop-up, then forgets every mode's progress
//   "SettingsBackButton"    closes the panel
Show_Hid& build_settings_panel(engine::Entity& canvas);

// The card of keys under `canvas`, hidden: "KeysPanel", titled "Keys", a line per group of
// the key table; "KeysBackButton" closes it.
Show_Hid& build_keys_card(engine::Entity& canvas);

// Opens the settings panel or the key card, when there is one and it is not already open.
void open_settings_panel();
void open_keys_card();

}  // namespace content
