/*
 * Moves a stored setting on to its next word at a click and keeps the button's label matching the
 * store.
 */
#include "content/panels/SettingSwitch.h"

#include <algorithm>
#include <cctype>

#include "newscrepts/PlayerSettings.h"

namespace content {

void SettingSwitch::on_click() {
  for (const PlayerSettings::Choice& choice : PlayerSettings::Choices()) {
    if (choice.name != setting) continue;
    const auto& words = choice.values;
    const auto now = std::find(words.begin(), words.end(), PlayerSettings::Get(setting));
    // A stored word that is not in the list starts again at the first, just as the last word does.
    const auto next = now == words.end() || now + 1 == words.end() ? words.begin() : now + 1;
    PlayerSettings::Set(setting, *next);
  }
  show();
}

void SettingSwitch::show() {
  if (!label) return;
  std::string word = PlayerSettings::Get(setting);
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (label->text != word) label->text = word;
}

}  // namespace content
