#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// What a key does on the desktop.
enum class KeyAction {
  PickBottle,  // as a tap on that bottle
  Undo,
  Redo,
  Hint,
  Restart,
  Back,     // pause, or close the panel on top
  Confirm,  // the completion panel's main button
  Mute,     // sound and music together
};

// One row of the key table: a key as the keyboard names it ("1", "Q", "Escape", "Return"),
// the modifiers that must be held with it, exactly, and what it does.
struct KeyBinding {
  std::string_view key;
  bool ctrl = false;
  bool shift = false;
  KeyAction action = KeyAction::Undo;
  // For PickBottle: the bottle's place in the layout, counted from 0.
  int bottle = 0;
};

// A key with its modifiers, as a script or the keyboard presses it.
struct KeyPress {
  std::string key;
  bool ctrl = false;
  bool shift = false;
};

// Every key the game answers to, in the order the help card and the README list them.
const std::vector<KeyBinding>& key_table();
// The row for `press`, or null when the key (with exactly those modifiers) does nothing.
const KeyBinding* binding_for(const KeyPress& press);
// Reads a key as a script writes it: "1", "q", "Escape", "esc", "enter", "space",
// "ctrl+z", "ctrl+shift+z"; any letter case. Empty when it names no key of the table.
std::optional<KeyPress> parse_key(std::string_view written);
// "Ctrl+Z", "Esc", "Enter": a row's key as the help card writes it.
std::string key_label(const KeyBinding& row);
// What a row does, in the help card's words: "Bottle 11", "Undo".
std::string action_words(const KeyBinding& row);

}  // namespace components
