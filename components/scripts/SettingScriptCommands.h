#pragma once
#include <functional>

#include "platform/Script.h"

namespace components {

// Adds the play-script commands for settings and the keyboard:
//   setting NAME VALUE   sets a player setting as the settings panel does (the names and
//                        values are PlayerSettings::Choices)
//   expect-setting NAME VALUE   the setting reads VALUE
//   key NAME             presses and releases a key as the keyboard would: "1", "q",
//                        "Escape", "enter", "space", "ctrl+z"; a bottle it picks has been
//                        tapped when the command returns
// `step_frames(n)` advances the game by n frames.
void add_setting_commands(engine::ScriptGrammar& grammar, std::function<void(int)> step_frames);

}  // namespace components
