/*
 * Checks that player settings start at their defaults, survive a relaunch, refuse words they do
 * not take and announce real changes. A setting can be reached by name, through Get, Set and
 * Check, or by type, through IsOn, SetOn and SetSpeed, and both routes meet in the same stored
 * record. The tests work on a Harness, whose key-value store and log show what the settings wrote
 * and reported. Reopening that store stands for a relaunch.
 */
#include <gtest/gtest.h>

#include <string>

#include "newscrepts/Audio_Manager.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/KeyValueStore.h"
#include "tests/support/Harness.h"

using testing_support::Harness;
using Toggle = PlayerSettings::Toggle;

// The first entry of a choice's value list is its default, so a read on an empty store has to
// return it. Reading must not write that default back, or the keys checked at the end would exist.
TEST(PlayerSettings, EveryOneStartsAtTheGameAsItWasAndStoresNothingUntilChosen) {
  Harness h;
  for (const auto& choice : PlayerSettings::Choices()) {
    SCOPED_TRACE(std::string(choice.name));
    // Music is whatever the music holder plays, and there is none here.
    if (choice.name == "music") continue;
    EXPECT_EQ(PlayerSettings::Get(choice.name), choice.values.front());
  }
  EXPECT_EQ(PlayerSettings::Speed(), PlayerSettings::PourSpeed::Normal);
  for (const char* name : {"symbols", "pour-speed", "reduced-motion", "dead-end", "key-tags"})
    EXPECT_FALSE(h.store().has_key(PlayerSettings::KeyOf(name))) << name;
  EXPECT_FALSE(h.store().has_key("_SoundEnable"));
}

// The typed setters are checked against the raw keys, and dead-end, set by name, is read back by
// type, so both routes have to use one record. Set returns an empty string when it accepts a value
// and the reason when it refuses.
TEST(PlayerSettings, ChoicesSurviveARelaunchUnderTheirOwnKeys) {
  Harness h;
  PlayerSettings::SetOn(Toggle::ReducedMotion, true);
  PlayerSettings::SetOn(Toggle::KeyTags, true);
  PlayerSettings::SetSpeed(PlayerSettings::PourSpeed::Instant);
  ASSERT_EQ(PlayerSettings::Set("dead-end", "on"), "");
  ASSERT_EQ(PlayerSettings::Set("sound", "off"), "");
  h.reopen_store();
  EXPECT_TRUE(PlayerSettings::IsOn(Toggle::ReducedMotion));
  EXPECT_TRUE(PlayerSettings::IsOn(Toggle::KeyTags));
  EXPECT_TRUE(PlayerSettings::IsOn(Toggle::DeadEnd));
  EXPECT_FALSE(PlayerSettings::IsOn(Toggle::Symbols));
  EXPECT_EQ(PlayerSettings::Speed(), PlayerSettings::PourSpeed::Instant);
  EXPECT_EQ(h.store().get_string("decant.setting.reduced_motion"), "on");
  EXPECT_EQ(h.store().get_string("decant.setting.pour_speed"), "instant");
  // Sound stays the switch it always was, under its own key.
  EXPECT_EQ(h.store().get_int("_SoundEnable", -1), 0);
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
}

// A damaged value reads as off however often it is asked for but is logged once: three reads below
// give one warning. The Harness is made anew for each case, so the count starts from an empty log.
TEST(PlayerSettings, ADamagedRecordFallsBackToItsDefaultWithOneLineNamingTheKey) {
  struct Case {
    const char* what;
    void (*damage)(engine::KeyValueStore&);
    const char* line;
  };
  const Case cases[] = {
      {"a word it does not take",
       [](engine::KeyValueStore& s) { s.set_string("decant.setting.reduced_motion", "maybe"); },
       "The setting \"decant.setting.reduced_motion\" holds \"maybe\", not off or on; it is back "
       "to off"},
      {"a number", [](engine::KeyValueStore& s) { s.set_int("decant.setting.reduced_motion", 1); },
       "The setting \"decant.setting.reduced_motion\" holds the number 1, not off or on; it is "
       "back to off"},
      {"an empty word",
       [](engine::KeyValueStore& s) { s.set_string("decant.setting.reduced_motion", ""); },
       "The setting \"decant.setting.reduced_motion\" holds an empty word, not off or on; it is "
       "back to off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h.store().set_string("decant.setting.key_tags", "on");
    c.damage(h.store());
    h.reopen_store();
    for (int read = 0; read < 3; ++read) EXPECT_FALSE(PlayerSettings::IsOn(Toggle::ReducedMotion));
    // Asserted rather than expected, because the next lines index the first log entry.
    ASSERT_EQ(h.log().lines().size(), 1u);
    EXPECT_EQ(h.log().lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(h.log().lines()[0].text, c.line);
    // The good record beside it is left as it was.
    EXPECT_TRUE(PlayerSettings::IsOn(Toggle::KeyTags));
  }
}

// Words are matched exactly, so "ON" is refused, and sound takes on or off even though it is
// stored as a number. Check gives the same reason as Set, and a refused value leaves no key
// behind.
TEST(PlayerSettings, SettingByNameRefusesWhatItDoesNotKnowAndChangesNothing) {
  Harness h;
  struct Case {
    const char* name;
    const char* value;
    const char* why;
  };
  const Case cases[] = {
      {"colour", "on",
       "no setting is named \"colour\"; the settings are symbols, pour-speed, reduced-motion, "
       "dead-end, key-tags, miss-puts-down, sound and music"},
      {"pour-speed", "slow", "pour-speed takes normal, fast or instant, not \"slow\""},
      {"reduced-motion", "ON", "reduced-motion takes off or on, not \"ON\""},
      {"sound", "1", "sound takes on or off, not \"1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayerSettings::Set(c.name, c.value), c.why);
    EXPECT_EQ(PlayerSettings::Check(c.name, c.value), c.why);
  }
  EXPECT_FALSE(h.store().has_key(PlayerSettings::KeyOf("pour-speed")));
  EXPECT_FALSE(h.store().has_key("_SoundEnable"));
}

// Off to on and on to off are announced, the repeated on between them is not: three calls, two
// announcements.
TEST(PlayerSettings, AChangeIsAnnouncedOnceAndSettingTheSameValueAgainIsNot) {
  Harness h;
  auto changes = h.record(PlayerSettings::Changed);
  PlayerSettings::SetOn(Toggle::KeyTags, true);
  PlayerSettings::SetOn(Toggle::KeyTags, true);
  PlayerSettings::SetOn(Toggle::KeyTags, false);
  EXPECT_EQ(changes->count(), 2u);
}
