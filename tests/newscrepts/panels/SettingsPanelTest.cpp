/*
 * Tests the settings panel and its links to the pause panel and the pop-up. Clicks on the rows go
 * through the stored player settings or the sound and music switches, and each test compares what
 * the panel shows with what those hold. Resetting progress runs through the pop-up's confirmation
 * and must remove exactly the keys that belong to progress. A SoundManager in the Main scene gives
 * the music switch something to act on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "newscrepts/Audio_Manager.h"
#include "newscrepts/BestResults.h"
#include "newscrepts/ContinuePoint.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/ResumeStore.h"
#include "newscrepts/SoundManager.h"
#include "platform/AudioSource.h"
#include "platform/UiImage.h"
#include "tests/newscrepts/panels/SharedPanelsFixture.h"

using panels_test::SharedPanels;
using Toggle = PlayerSettings::Toggle;

namespace {

class Settings : public SharedPanels {
 protected:
  Settings() {
    h.add_scene("Main", [this](engine::World& w) {
      engine::Entity& holder = w.create("SoundManager");
      auto& music = holder.add<SoundManager>();
      auto& source = holder.add<engine::AudioSource>();
      // Makes the source start as soon as it is enabled, so music counts as on when a test begins.
      source.set_play_on_enable(true);
      music.music = engine::make_ref(source);
    });
    h.start();
  }
  // This is the fixture's panel holder, not the SoundManager entity that goes by the same name
  // inside the constructor.
  Show_Hid& settings() { return *holder.settingsPanel; }
  std::string shown(const std::string& button) {
    return named(button).get<engine::UiImage>()->texture;
  }
};

}  // namespace

// Every mode gets a completed level, best results and a saved board, next to values that are not
// progress: coins, a setting and the sound switch. The panel is then asked twice, with No and with
// Yes, and only Yes may erase anything.
TEST_F(Settings, ResetProgressAsksFirstAndForgetsEveryModeButNotTheSettings) {
  for (const GameMode mode : AllGameModes) {
    h.store().set_int(GameModeName(mode) + "_Level_Complete", 7);
    h.store().set_int(BestResults::MovesKey(mode, 1), 5);
    h.store().set_int(BestResults::StarsKey(mode, 1), 3);
    h.store().set_string(ResumeStore::KeyOf(mode), "a board left part-way");
  }
  h.store().set_string(ContinuePoint::kKey, "Hard");
  h.store().set_int("Coins", 40);
  PlayerSettings::SetOn(Toggle::ReducedMotion, true);
  Audio_Manager::_SoundEnable(false);
  settings().Show1(false, nullptr);

  ASSERT_TRUE(click("ResetProgressButton"));
  settle();
  ASSERT_TRUE(pop.Showing1());
  EXPECT_EQ(pop.MViewModel().Title1, "Reset progress");
  EXPECT_EQ(label("PopupButton0"), "No");
  // Opening the question must not erase anything yet.
  for (const GameMode mode : AllGameModes) EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 7);

  ASSERT_TRUE(click("PopupButton0"));
  // Lets the pop-up finish closing; the next question could not be shown over one that is still
  // hiding.
  settle();
  for (const GameMode mode : AllGameModes) EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 7);

  ASSERT_TRUE(click("ResetProgressButton"));
  settle();
  ASSERT_TRUE(click("PopupButton1"));
  settle();
  for (const GameMode mode : AllGameModes) {
    EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 0);
    // The key itself must be gone; a stored 0 would read the same through GetCompletedLevel.
    EXPECT_FALSE(h.store().has_key(GameModeName(mode) + "_Level_Complete"));
    EXPECT_FALSE(BestResults::Of(mode, 1).Any()) << "the best results go with the progress";
    EXPECT_FALSE(h.store().has_key(BestResults::MovesKey(mode, 1)));
    EXPECT_FALSE(h.store().has_key(ResumeStore::KeyOf(mode)));
  }
  EXPECT_FALSE(h.store().has_key(ContinuePoint::kKey));
  EXPECT_TRUE(PlayerSettings::IsOn(Toggle::ReducedMotion));
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(h.store().get_int("Coins"), 40);
  EXPECT_TRUE(settings().Showing1());
}

// Each row lists its labels from the default through a full cycle, so a row with n labels takes n
// - 1 clicks. SettingPourSpeed goes Normal, Fast, Instant, Normal in three. The list must end
// where it starts, which proves that the switch wraps round.
TEST_F(Settings, ASwitchRowMovesItsStoredSettingOnAndReadsItHoweverItWasSet) {
  settings().Show1(false, nullptr);
  struct Row {
    const char* button;
    const char* setting;
    std::vector<std::string> labels;  // from the default, click by click, back to it
  };
  const Row rows[] = {
      {"SettingSymbols", "symbols", {"Off", "On", "Off"}},
      {"SettingPourSpeed", "pour-speed", {"Normal", "Fast", "Instant", "Normal"}},
      {"SettingReducedMotion", "reduced-motion", {"Off", "On", "Off"}},
      {"SettingKeyTags", "key-tags", {"Off", "On", "Off"}},
      {"SettingDeadEnd", "dead-end", {"On", "Off", "On"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    h.frames(1);
    EXPECT_EQ(label(row.button), row.labels.front());
    for (std::size_t k = 1; k < row.labels.size(); ++k) {
      ASSERT_TRUE(click(row.button));
      EXPECT_EQ(label(row.button), row.labels[k]);
      std::string word = row.labels[k];
      // The store uses the label in lower case, so "Fast" is expected as "fast"; changing the
      // first letter is enough because each label is one word.
      word[0] = static_cast<char>(std::tolower(word[0]));
      EXPECT_EQ(PlayerSettings::Get(row.setting), word) << "stored as the panel shows it";
    }
  }
  // Set elsewhere, the rows read the store.
  ASSERT_EQ(PlayerSettings::Set("pour-speed", "instant"), "");
  PlayerSettings::SetOn(Toggle::Symbols, true);
  // A change made outside the panel shows up after a frame, whereas a click updates its own label
  // at once.
  h.frames(1);
  EXPECT_EQ(label("SettingPourSpeed"), "Instant");
  EXPECT_EQ(label("SettingSymbols"), "On");
}

TEST_F(Settings, TheSoundAndMusicRowsAreTheGamesOwnSwitches) {
  settings().Show1(false, nullptr);
  h.frames(1);
  ASSERT_TRUE(click("SettingSound"));
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(shown("SettingSound"), "icon_sound_off");
  // Turning the sound off must leave the music row alone.
  EXPECT_EQ(shown("SettingMusic"), "icon_music");
  ASSERT_TRUE(click("SettingMusic"));
  EXPECT_EQ(PlayerSettings::Get("music"), "off");
  EXPECT_EQ(shown("SettingMusic"), "icon_music_off");
}

// Clicks twice, because a button that could only switch the music off would pass the first half.
TEST_F(Settings, ThePausePanelsMusicButtonDoesWhatItsIconSays) {
  pause.Show1(false, nullptr);
  h.frames(1);
  EXPECT_EQ(shown("PauseMusicButton"), "icon_music");
  ASSERT_TRUE(click("PauseMusicButton"));
  EXPECT_EQ(PlayerSettings::Get("music"), "off");
  EXPECT_EQ(shown("PauseMusicButton"), "icon_music_off");
  ASSERT_TRUE(click("PauseMusicButton"));
  EXPECT_EQ(PlayerSettings::Get("music"), "on");
  EXPECT_EQ(shown("PauseMusicButton"), "icon_music");
  // Music is not stored, and the sound switch is left alone.
  EXPECT_FALSE(h.store().has_key("_SoundEnable"));
}

// The pause panel stays open underneath the whole time, so closing the upper panel must neither
// close it nor end the modal state. The game clock stands still meanwhile, and the upper panels
// must still finish their animations.
TEST_F(Settings, ThePausePanelOpensTheSettingsAndTheKeysAndEachBackButtonClosesItsOwn) {
  pause.Show1(false, nullptr);
  for (const auto& [open, panel, back] :
       {std::tuple{"PauseSettingsButton", holder.settingsPanel, "SettingsBackButton"},
        std::tuple{"PauseKeysButton", holder.keysPanel, "KeysBackButton"}}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(click(open));
    settle();
    EXPECT_TRUE(panel->Showing1());
    EXPECT_TRUE(UIShared_Manager::ModalOpen());
    ASSERT_TRUE(click(back));
    settle();
    EXPECT_FALSE(panel->Showing1());
    EXPECT_TRUE(pause.Showing1());
  }
}
