/*
 * Reads and writes the player's settings by name, through one table of names and the words each
 * accepts. Get looks the name up and then asks the sound switch, the music holder or the key-value
 * store; Set runs Check first, sends the value to the same place and raises Changed for the
 * settings kept in the store. The typed calls IsOn, SetOn, Speed and SetSpeed turn enums into
 * those words and go through Get and Set. Stored words are not cached here, so a change made
 * directly in the store shows at the next query.
 */
#include "newscrepts/PlayerSettings.h"

#include <algorithm>
#include <climits>

#include "newscrepts/Audio_Manager.h"
#include "newscrepts/SoundManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace {

using Choice = PlayerSettings::Choice;

constexpr std::string_view kSymbols = "symbols";
constexpr std::string_view kPourSpeed = "pour-speed";
constexpr std::string_view kReducedMotion = "reduced-motion";
constexpr std::string_view kDeadEnd = "dead-end";
constexpr std::string_view kKeyTags = "key-tags";
constexpr std::string_view kMissPutsDown = "miss-puts-down";
constexpr std::string_view kSound = "sound";
constexpr std::string_view kMusic = "music";

// Each starts at the game as it always was, so that a player who never opens the panel gets
// exactly the game they had. The dead-end warning is the one exception: it only adds a banner
// over a board that can no longer be won, and it is meant to be there unless turned off.
const std::vector<Choice>& choices() {
  // Built on the first call and not changed afterwards, which keeps the pointers that find returns
  // into it valid. The first word of a row is what stored_word falls back to, so reordering words
  // changes a default: without a record, dead-end reads as "on" and symbols as "off".
  static const std::vector<Choice> all = {
      {kSymbols, {"off", "on"}},       {kPourSpeed, {"normal", "fast", "instant"}},
      {kReducedMotion, {"off", "on"}}, {kDeadEnd, {"on", "off"}},
      {kKeyTags, {"off", "on"}},       {kMissPutsDown, {"off", "on"}},
      {kSound, {"on", "off"}},         {kMusic, {"on", "off"}},
  };
  return all;
}

const Choice* find(std::string_view name) {
  const auto& all = choices();
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const Choice& c) { return c.name == name; });
  return it == all.end() ? nullptr : &*it;
}

// "normal, fast or instant"
std::string listing(const std::vector<std::string_view>& words, std::string_view last = " or ") {
  // Two words are joined by `last` alone, as in "off or on"; from three on, a comma separates all
  // but the final pair.
  std::string out;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (k > 0) out += k + 1 == words.size() ? std::string(last) : std::string(", ");
    out += words[k];
  }
  return out;
}

bool takes(const Choice& c, std::string_view word) {
  return std::find(c.values.begin(), c.values.end(), word) != c.values.end();
}

std::string describe_damage(engine::KeyValueStore& store, const std::string& key,
                            const std::string& word) {
  if (!word.empty()) return "\"" + word + "\"";
  // An empty word may mean that the record is a number, so the key is read again as an integer,
  // with INT_MIN marking that none was found. A stored 7 is described as "the number 7".
  const int number = store.get_int(key, INT_MIN);
  return number == INT_MIN ? std::string("an empty word") : "the number " + std::to_string(number);
}

// A damaged record (another type, a word we do not know) says so once and is dropped, so the
// setting reads as its default from then on instead of repeating the complaint every frame.
std::string stored_word(const Choice& c) {
  engine::KeyValueStore& store = engine::KeyValueStore::current();
  const std::string key = PlayerSettings::KeyOf(c.name);
  const std::string fallback(c.values.front());
  // A missing key is the normal state of an untouched setting, so it gives the default without a
  // warning.
  if (!store.has_key(key)) return fallback;
  const std::string word = store.get_string(key, "");
  if (takes(c, word)) return word;
  engine::Log::warning("The setting \"" + key + "\" holds " + describe_damage(store, key, word) +
                       ", not " + listing(c.values) + "; it is back to " + fallback);
  store.delete_key(key);
  return fallback;
}

bool music_on() {
  const engine::Ref<SoundManager> holder = SoundManager::instance();
  // Until the holder and its music exist the answer is off, and the pointer below is not followed.
  if (!holder || !holder->music) return false;
  // Music still being synthesised counts as on when it is meant to start on arrival.
  const auto& music = *holder->music;
  return music.playing() || (!music.clip() && music.play_on_enable());
}

std::string_view name_of(PlayerSettings::Toggle t) {
  switch (t) {
    case PlayerSettings::Toggle::Symbols:
      return kSymbols;
    case PlayerSettings::Toggle::ReducedMotion:
      return kReducedMotion;
    case PlayerSettings::Toggle::DeadEnd:
      return kDeadEnd;
    case PlayerSettings::Toggle::KeyTags:
      return kKeyTags;
    case PlayerSettings::Toggle::MissPutsDown:
      return kMissPutsDown;
  }
  return kSymbols;
}

// Indexed by PourSpeed, so the order must follow the enumerators: "fast" at index 1 is
// PourSpeed::Fast. The words must also match the pour-speed row of the table, or Set would refuse
// them.
constexpr std::string_view kSpeeds[] = {"normal", "fast", "instant"};

}  // namespace

const std::vector<Choice>& PlayerSettings::Choices() { return choices(); }

std::string PlayerSettings::KeyOf(std::string_view name) {
  std::string key = "decant.setting.";
  // "pour-speed" is stored under "decant.setting.pour_speed". Changing this mapping would leave
  // existing records unread under their old keys.
  for (const char c : name) key += c == '-' ? '_' : c;
  return key;
}

bool PlayerSettings::IsOn(Toggle t) { return Get(name_of(t)) == "on"; }

// The result of Set is dropped: every Toggle names a row that takes "on" and "off", so Check has
// nothing to refuse.
void PlayerSettings::SetOn(Toggle t, bool on) { Set(name_of(t), on ? "on" : "off"); }

PlayerSettings::PourSpeed PlayerSettings::Speed() {
  const std::string word = Get(kPourSpeed);
  for (std::size_t k = 0; k < std::size(kSpeeds); ++k)
    if (word == kSpeeds[k]) return static_cast<PourSpeed>(k);
  return PourSpeed::Normal;
}

void PlayerSettings::SetSpeed(PourSpeed s) {
  Set(kPourSpeed, kSpeeds[static_cast<std::size_t>(s)]);
}

std::string PlayerSettings::Get(std::string_view name) {
  const Choice* c = find(name);
  if (!c) return {};
  // Sound and music leave before stored_word, because their state is not kept under KeyOf.
  if (name == kSound) return Audio_Manager::_SoundEnable() ? "on" : "off";
  if (name == kMusic) return music_on() ? "on" : "off";
  return stored_word(*c);
}

std::string PlayerSettings::Check(std::string_view name, std::string_view value) {
  const Choice* c = find(name);
  if (!c) {
    std::vector<std::string_view> names;
    for (const Choice& each : choices()) names.push_back(each.name);
    return "no setting is named \"" + std::string(name) + "\"; the settings are " +
           listing(names, " and ");
  }
  if (!takes(*c, value))
    return std::string(name) + " takes " + listing(c->values) + ", not \"" + std::string(value) +
           "\"";
  return {};
}

std::string PlayerSettings::Set(std::string_view name, std::string_view value) {
  // Nothing is written until both name and value have passed, and find below therefore cannot
  // return null.
  if (std::string why = Check(name, value); !why.empty()) return why;
  const Choice* c = find(name);
  const bool on = value == "on";
  if (name == kSound) {
    Audio_Manager::_SoundEnable(on);
    return {};
  }
  if (name == kMusic) {
    const engine::Ref<SoundManager> holder = SoundManager::instance();
    // Depends on the moment and not on the words, so Check alone does not foresee it.
    if (!holder) return "music cannot be switched: nothing holds the music yet";
    on ? holder->onmusic() : holder->Offmusic();
    return {};
  }
  // Choosing the word already in force writes nothing and raises nothing. An absent key reads as
  // its default, so choosing the default leaves it absent.
  if (Get(name) == value) return {};
  engine::KeyValueStore::current().set_string(KeyOf(name), value);
  // Raised after the write, so a subscriber that calls Get sees the new word. The name comes from
  // the table, whose text outlives the caller's `name`.
  Changed.raise(c->name);
  return {};
}
