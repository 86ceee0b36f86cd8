/*
 * Works the buttons of the main menu and checks what they leave behind: sounds in the headless
 * audio record, pictures on the toggles, links in the headless URL opener and panels shown or
 * hidden. Each test begins from a settled front screen with six levels in each mode. The audio
 * record is shared by the whole session and emptied whenever it is counted, so a test that wants a
 * fresh count must first discard what its own navigation added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/HeadlessAudio.h"
#include "engine/url/HeadlessUrlOpener.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/SoundManager.h"
#include "platform/Input.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "tests/newscrepts/menu/MenuSession.h"

namespace {

class MenuControls : public menu_test::MenuSession {
 protected:
  void SetUp() override {
    start(menu_test::level_file(6), menu_test::level_file(6), menu_test::level_file(6));
    settle();
  }
  engine::HeadlessAudio& audio() {
    // The cast is to a reference, so an audio backend of another type throws instead of giving a
    // null pointer.
    return dynamic_cast<engine::HeadlessAudio&>(engine::AudioBackend::of(world()));
  }
  // Clicks made audible since the last call.
  int clicks_heard() {
    const auto& r = audio().record();
    const int n =
        static_cast<int>(std::count_if(r.begin(), r.end(), [](const engine::AudioRecord& a) {
          return a.action == engine::AudioAction::PlayOnce && a.clip == "click";
        }));
    // Empties the whole record, not just the clicks, so music entries noted so far are gone as
    // well.
    audio().clear_record();
    return n;
  }
  bool music_playing() { return SoundManager::instance()->music->playing(); }
  std::string picture(const std::string& name) {
    return named(name).get<engine::UiImage>()->texture;
  }
};

TEST_F(MenuControls, EveryButtonNameIsOneWordAndEveryButtonIsBigEnoughToTap) {
  click("PlayButton");
  settle();
  click("EasyButton");
  if (net.on_screen()) net.close_ad();
  settle();
  // The canvas is 1080x1920 reference pixels at 540x960: 48 screen pixels are 96 of them.
  int buttons = 0;
  for (const auto& e : world().entities()) {
    // Hidden panels keep their entities, so a button counts just when its parents are active too.
    if (!e->alive() || !e->active_in_hierarchy() || !e->get<engine::UiButton>()) continue;
    ++buttons;
    SCOPED_TRACE(e->name());
    EXPECT_EQ(e->name().find_first_of(" ()"), std::string::npos);
    const auto rect = e->get<engine::UiRect>()->screen_rect();
    // Fatal, because the height is read through the optional on the next line.
    ASSERT_TRUE(rect.has_value());
    EXPECT_GE(rect->h, 48.0f);
  }
  // Keeps the loop from passing on a screen where it found few buttons or none.
  EXPECT_GE(buttons, 9);
}

TEST_F(MenuControls, ButtonsClickAudiblyOnlyWhileTheSoundIsOn) {
  // The result is dropped on purpose: this clears whatever the start of the menu recorded.
  clicks_heard();
  click("MoreGamesButton");
  EXPECT_EQ(clicks_heard(), 1);

  // The setting has to change before the click would sound: that makes the switch silent on its
  // way off and heard on its way on.
  click("SoundToggle");  // off: the switch itself stays silent
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(picture("SoundToggle"), "icon_sound_off");
  EXPECT_EQ(clicks_heard(), 0);
  click("FeaturedButton");
  EXPECT_EQ(clicks_heard(), 0);

  click("SoundToggle");  // back on, and heard
  EXPECT_TRUE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(picture("SoundToggle"), "icon_sound_on");
  EXPECT_EQ(clicks_heard(), 1);

  click("PlayButton");
  settle();
  click("EasyButton");
  if (net.on_screen()) net.close_ad();
  settle();
  // Discards the clicks of Play and Easy, so the counts below belong to the tiles alone.
  clicks_heard();
  click("LevelTile2");  // locked: silent, like the tap itself
  EXPECT_EQ(clicks_heard(), 0);
  click("LevelTile1");
  EXPECT_EQ(clicks_heard(), 1);
}

TEST_F(MenuControls, TheMusicToggleStopsAndStartsTheMusicAndShowsWhichItIs) {
  ASSERT_TRUE(music_playing());
  EXPECT_EQ(picture("MusicToggle"), "icon_music");
  click("MusicToggle");
  EXPECT_FALSE(music_playing());
  EXPECT_EQ(picture("MusicToggle"), "icon_music_off");
  click("MusicToggle");
  EXPECT_TRUE(music_playing());
  EXPECT_EQ(picture("MusicToggle"), "icon_music");
  EXPECT_TRUE(Audio_Manager::_SoundEnable());  // the two switches are apart
}

TEST_F(MenuControls, StoreLinksAndBackButtons) {
  click("MoreGamesButton");
  click("FeaturedButton");
  const auto& opened = world().system<engine::HeadlessUrlOpener>()->opened();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example.com/developers/decant",
                                              "https://store.example.com/apps/featured"}));

  click("PlayButton");
  settle();
  EXPECT_TRUE(named("ModePanel").active_self());
  click("EasyButton");
  if (net.on_screen()) net.close_ad();
  settle();
  click("LevelBackButton");
  settle();
  EXPECT_FALSE(named("LevelPanel").active_self());
  EXPECT_TRUE(named("ModePanel").active_self());
  click("ModeBackButton");
  // `click` lets just one frame pass, so the button is caught at the beginning of its way from 0
  // to 0.6.
  EXPECT_LT(named("PlayButton").transform().local_scale().x, 0.05f);  // popping in again
  settle();
  EXPECT_FALSE(named("ModePanel").active_self());
  EXPECT_EQ(named("PlayButton").transform().local_scale().x, 0.6f);
  EXPECT_TRUE(h.log().errors().empty());
}

TEST_F(MenuControls, TheGearOpensTheSettingsAndEscapeBacksOutOfOnePanelAtATime) {
  // Holds the key for one frame and then releases it, so that each call is a new press. Settling
  // lets the closing panel finish before the next one.
  const auto escape = [this] {
    engine::Input::feed_key("Escape", true);
    h.frames(1);
    engine::Input::feed_key("Escape", false);
    settle();
  };
  ASSERT_TRUE(click("SettingsButton"));
  settle();
  ASSERT_TRUE(named("SettingsPanel").active_self());
  escape();
  EXPECT_FALSE(named("SettingsPanel").active_self());

  click("PlayButton");
  settle();
  click("EasyButton");
  if (net.on_screen()) net.close_ad();
  settle();
  ASSERT_TRUE(named("LevelPanel").active_self());
  // From here one press leads from the grid to the modes and the next from the modes to the front
  // screen; neither may skip a step.
  escape();
  EXPECT_FALSE(named("LevelPanel").active_self());
  EXPECT_TRUE(named("ModePanel").active_self());
  escape();
  EXPECT_FALSE(named("ModePanel").active_self());
  // Nothing left to back out of: the front screen stays.
  escape();
  // With no panel left, Escape must not bring up the pause panel either.
  EXPECT_FALSE(named("PausePanel").active_self());
  EXPECT_TRUE(h.log().errors().empty());
}

}  // namespace
