#include <gtest/gtest.h>

#include <memory>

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
      source.set_play_on_enable(true);
      music.music = engine::make_ref(source);
    });
    h.start();
  }
  Show_Hid& settings() { return *holder.settingsPanel; }
  std::string shown(const std::string& button) {
    return named(button).get<engine::UiImage>()->texture;
  }
};

}  // namespace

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
  for (const GameMode mode : AllGameModes) EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 7);

  ASSERT_TRUE(click("PopupButton0"));
  settle();
  for (const GameMode mode : AllGameModes) EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 7);

  ASSERT_TRUE(click("ResetProgressButton"));
  settle();
  ASSERT_TRUE(click("PopupButton1"));
  settle();
  for (const GameMode mode : AllGameModes) {
    EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 0);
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

TEST_F(Settings, ASwitchRowFlipsItsStoredSettingAndReadsItHoweverItWasSet) {
  settings().Show1(false, nullptr);
  for (const auto& [button, toggle] : {std::pair{"SettingReducedMotion", Toggle::ReducedMotion},
                                       std::pair{"SettingKeyTags", Toggle::KeyTags}}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(label(button), "Off");
    ASSERT_TRUE(click(button));
    EXPECT_TRUE(PlayerSettings::IsOn(toggle));
    EXPECT_EQ(label(button), "On");
    PlayerSettings::SetOn(toggle, false);
    h.frames(1);
    EXPECT_EQ(label(button), "Off");
  }
}

TEST_F(Settings, TheSoundAndMusicRowsAreTheGamesOwnSwitches) {
  settings().Show1(false, nullptr);
  h.frames(1);
  ASSERT_TRUE(click("SettingSound"));
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(shown("SettingSound"), "icon_sound_off");
  EXPECT_EQ(shown("SettingMusic"), "icon_music");
  ASSERT_TRUE(click("SettingMusic"));
  EXPECT_EQ(PlayerSettings::Get("music"), "off");
  EXPECT_EQ(shown("SettingMusic"), "icon_music_off");
}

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
