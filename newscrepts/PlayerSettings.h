#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"

// The player's choices about how the game looks, moves and sounds. Our own ones live in the
// store as words ("on", "fast") under keys of their own, "decant.setting.<key>", read afresh
// on every query like the sound switch. Sound and music are the switches the game always had;
// they answer to the same names here so that the panel, scripts and the command line share one
// vocabulary, but they keep their own storage (music is not stored at all).
class PlayerSettings {
 public:
  enum class Toggle { Symbols, ReducedMotion, DeadEnd, KeyTags, MissPutsDown };
  enum class PourSpeed { Normal, Fast, Instant };

  // A setting as scripts and the command line name it, with the words it takes; the first
  // word of `values` is the default.
  struct Choice {
    std::string_view name;
    std::vector<std::string_view> values;
  };

  // Every setting, sound and music included, in the order the README lists them.
  static const std::vector<Choice>& Choices();

  // Raised with the setting's name whenever one of ours is stored with a new value.
  static inline engine::Event<std::string_view> Changed;

  static bool IsOn(Toggle t);
  static void SetOn(Toggle t, bool on);
  static PourSpeed Speed();
  static void SetSpeed(PourSpeed s);

  // The current word of the named setting; empty for a name that is not a setting.
  static std::string Get(std::string_view name);
  // Sets the named setting to `value` as the panel would, stored alike. Returns what is wrong
  // ("no setting is named ...", "pour-speed takes normal, fast or instant, not ...") or an
  // empty string when it was set.
  static std::string Set(std::string_view name, std::string_view value);
  // What Set would refuse, without setting anything.
  static std::string Check(std::string_view name, std::string_view value);

  // The store key of one of our settings.
  static std::string KeyOf(std::string_view name);
};
