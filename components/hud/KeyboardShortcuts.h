#pragma once
#include "components/hud/KeyTable.h"
#include "platform/Component.h"

namespace components {

// Plays the game from the keyboard by the key table: one component for every scene, on the
// shared panels' holder, so that Escape backs out of whatever is on top (the key card, the
// settings, the pop-up, the pause panel, the menu's panels) and does one thing per press.
// Keys meant for the board are left alone while a panel covers it.
class KeyboardShortcuts : public engine::Component {
 public:
  // Does what `row` says in the current scene, as if its key had been pressed.
  static void Press(const KeyBinding& row);

 protected:
  void on_frame() override;
};

}  // namespace components
