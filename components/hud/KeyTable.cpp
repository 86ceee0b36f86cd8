/*
 * Holds the keyboard shortcuts in one table and answers from it which action a press means, how a
 * written key is read and how a row is worded for the player. parse_key returns keys in the
 * table's own spelling, which binding_for needs because it compares them exactly. The table is
 * built on first use and stays unchanged after that.
 */
#include "components/hud/KeyTable.h"

#include <algorithm>
#include <cctype>

namespace components {
namespace {

// The rows of digits and of letters under them, left to right, so that a player's fingers
// find bottle 11 right below bottle 1.
constexpr std::string_view kDigits = "1234567890";
constexpr std::string_view kLetters = "QWERTYUIOP";

std::vector<KeyBinding> build() {
  std::vector<KeyBinding> rows;
  // Static, so the strings outlive this call and a row's key may refer to them without holding a
  // copy.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const char c : kDigits) all.emplace_back(1, c);
    for (const char c : kLetters) all.emplace_back(1, c);
    return all;
  }();
  // The position in the list is the zero-based bottle: "1" gives 0, "0" gives 9, "Q" gives 10 and
  // "P" gives 19.
  for (std::size_t k = 0; k < names.size(); ++k)
    rows.push_back({names[k], false, false, KeyAction::PickBottle, static_cast<int>(k)});
  rows.push_back({"Z", false, false, KeyAction::Undo});
  rows.push_back({"Z", true, false, KeyAction::Undo});
  rows.push_back({"Backspace", false, false, KeyAction::Undo});
  // Plain Y picks a bottle of the letter row, so redo takes Ctrl with it.
  rows.push_back({"Y", true, false, KeyAction::Redo});
  rows.push_back({"Z", true, true, KeyAction::Redo});
  rows.push_back({"H", false, false, KeyAction::Hint});
  rows.push_back({"R", false, false, KeyAction::Restart});
  rows.push_back({"Escape", false, false, KeyAction::Back});
  rows.push_back({"Return", false, false, KeyAction::Confirm});
  rows.push_back({"Keypad Enter", false, false, KeyAction::Confirm});
  rows.push_back({"Space", false, false, KeyAction::Confirm});
  rows.push_back({"M", false, false, KeyAction::Mute});
  return rows;
}

std::string lowered(std::string_view s) {
  std::string out(s);
  // The unsigned char matters: std::tolower is undefined for negative values other than EOF, which
  // a plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The keyboard's name for a key a script may write in its own way.
std::string keyboard_name(std::string_view written) {
  const std::string word = lowered(written);
  if (word == "esc") return "Escape";
  if (word == "enter") return "Return";
  for (const KeyBinding& row : key_table())
    if (lowered(row.key) == word) return std::string(row.key);
  // Empty stands for a key the table does not have, and parse_key turns it into a failure.
  return {};
}

}  // namespace

const std::vector<KeyBinding>& key_table() {
  static const std::vector<KeyBinding> rows = build();
  return rows;
}

// Both modifiers must match exactly, so Ctrl+Shift+Z is not taken for Ctrl+Z, and Shift+Z finds no
// row and gives null. The pointer stays valid, as it points into the static table.
const KeyBinding* binding_for(const KeyPress& press) {
  for (const KeyBinding& row : key_table())
    if (row.key == press.key && row.ctrl == press.ctrl && row.shift == press.shift) return &row;
  return nullptr;
}

// Strips modifiers from the front, in any order and case, then looks up what is left:
// "shift+CTRL+z" becomes Z with both flags set. An unknown modifier or key gives nothing.
std::optional<KeyPress> parse_key(std::string_view written) {
  KeyPress press;
  std::string_view rest = written;
  while (true) {
    const auto plus = rest.find('+');
    // A plus at the very end is not a separator, so "ctrl+" stays whole, matches no key and is
    // refused.
    if (plus == std::string_view::npos || plus + 1 == rest.size()) break;
    const std::string modifier = lowered(rest.substr(0, plus));
    if (modifier == "ctrl")
      press.ctrl = true;
    else if (modifier == "shift")
      press.shift = true;
    else
      return std::nullopt;
    rest = rest.substr(plus + 1);
  }
  press.key = keyboard_name(rest);
  if (press.key.empty()) return std::nullopt;
  return press;
}

std::string key_label(const KeyBinding& row) {
  std::string label = row.ctrl ? "Ctrl+" : "";
  if (row.shift) label += "Shift+";
  if (row.key == "Escape") return label + "Esc";
  // Both Enter keys share one label, so a label does not tell their rows apart.
  if (row.key == "Return" || row.key == "Keypad Enter") return label + "Enter";
  return label + std::string(row.key);
}

std::string action_words(const KeyBinding& row) {
  switch (row.action) {
    case KeyAction::PickBottle:
      return "Bottle " + std::to_string(row.bottle + 1);
    case KeyAction::Undo:
      return "Undo";
    case KeyAction::Redo:
      return "Redo";
    case KeyAction::Hint:
      return "Hint";
    case KeyAction::Restart:
      return "Restart";
    case KeyAction::Back:
      return "Pause, or close a panel";
    case KeyAction::Confirm:
      return "Continue after a win";
    case KeyAction::Mute:
      return "Sound and music on or off";
  }
  return {};
}

}  // namespace components
