/*
 * Tests the pause panel against the three things it touches: the game clock, the board's input,
 * and the sound and music switches. Each test opens the panel with Show1, acts through real taps
 * or button clicks, and reads the result from static state such as Time::scale and
 * UIShared_Manager::ModalOpen. Animated shows and hides need settle() before their end state can
 * be checked, while the forms without animation are complete when the call returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/HeadlessAudio.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/SoundManager.h"
#include "platform/AudioBackend.h"
#include "platform/AudioSource.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiImage.h"
#include "tests/newscrepts/panels/SharedPanelsFixture.h"

using engine::Time;
using panels_test::SharedPanels;

namespace {

// Reads taps the way the board does: every frame, straight from the pointer, unless a shared
// panel is open.
class TapCounter : public engine::Component {
 public:
  int taps = 0;

 protected:
  void on_frame() override {
    if (engine::Input::pointer_went_down() && !UIShared_Manager::ModalOpen()) ++taps;
  }
};

// The MainMenu scene is empty and exists only as a target for the menu button. The board pointer
// belongs to the Main scene, so a test that leaves that scene must not use it afterwards.
class Pause : public SharedPanels {
 protected:
  Pause() {
    h.add_scene("Main",
                [this](engine::World& w) { board = &w.create("LevelManager").add<TapCounter>(); });
    h.add_scene("MainMenu", [](engine::World&) {});
    h.start();
  }
  TapCounter* board = nullptr;
};

}  // namespace

TEST_F(Pause, WhileThePausePanelIsOpenTheClockStandsAndTheBoardTakesNoTaps) {
  // Proves that this tap reaches the board while nothing is open; without it, the unchanged count
  // later would show nothing.
  h.tap({270, 480});
  EXPECT_EQ(board->taps, 1);

  pause.Show1(true, nullptr);
  // The clock stops inside the Show1 call, not when the animation ends.
  EXPECT_EQ(Time::scale(), 0.0f);
  EXPECT_TRUE(UIShared_Manager::ModalOpen());
  // Game time stops, yet the panel's own animation plays on and the show finishes.
  const double game_time = Time::now();
  settle();
  EXPECT_EQ(Time::now(), game_time);
  EXPECT_EQ(pause._CurrentShowState(), Show_State::_Show2);
  h.tap({270, 900});  // on the dim backdrop, below the card
  EXPECT_EQ(board->taps, 1);

  ASSERT_TRUE(click("PauseResumeButton"));
  EXPECT_EQ(pause._CurrentShowState(), Show_State::_HideAnimation2);
  settle();
  EXPECT_FALSE(pause.Showing1());
  EXPECT_EQ(Time::scale(), 1.0f);
  EXPECT_FALSE(UIShared_Manager::ModalOpen());
  EXPECT_GT(Time::now(), game_time);
  h.tap({270, 480});
  EXPECT_EQ(board->taps, 2);
}

// Opening remembers the scale it finds and closing puts it back only if the clock still stands at
// 0. First round: 0.5 is remembered, 0 is set, 0.5 returns. Second round: 0.5 is remembered again,
// but the scale is 1 by the time of closing, so 1 stays; a plain restore would undo the restart's
// value.
TEST_F(Pause, ClosingGivesBackTheScaleItFoundUnlessSomeoneSetOneMeanwhile) {
  Time::set_scale(0.5f);
  pause.Show1(false, nullptr);
  EXPECT_EQ(Time::scale(), 0.0f);
  pause.Hide1(false, nullptr);
  EXPECT_EQ(Time::scale(), 0.5f);

  pause.Show1(false, nullptr);
  Time::set_scale(1);  // a restart while paused
  pause.Hide1(false, nullptr);
  EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(Pause, TheMenuControlRestoresTheClockLogsAndGoesToTheMenu) {
  pause.Show1(true, nullptr);
  settle();
  // Emptied so that the line looked for below can only come from this click.
  h.log().clear();
  ASSERT_TRUE(click("PauseMenuButton"));
  EXPECT_TRUE(h.log().saw("OnClickMenuButton called"));
  // The scale is back as soon as the click returns, before the hide has finished, so the next
  // scene does not start with a stopped clock.
  EXPECT_EQ(Time::scale(), 1.0f);
  EXPECT_EQ(pause._CurrentShowState(), Show_State::_HideAnimation2);
  // The scene change takes effect during the next frame, not inside the click.
  h.frames(1);
  EXPECT_EQ(world().scene_name(), "MainMenu");
  // The panel outlives the scene and finishes closing in the menu.
  settle();
  EXPECT_EQ(UIShared_Manager::PausePanel1().get(), &pause);
  EXPECT_FALSE(pause.Showing1());
  EXPECT_EQ(Time::scale(), 1.0f);
}

TEST_F(Pause, TheSoundButtonFlipsTheSoundSwitchAndItsPicture) {
  pause.Show1(false, nullptr);
  const auto picture = named("PauseSoundButton").get<engine::UiImage>();
  EXPECT_EQ(picture->texture, "icon_sound_on");
  ASSERT_TRUE(click("PauseSoundButton"));
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(picture->texture, "icon_sound_off");
}

TEST_F(Pause, EachOpeningShowsTheSwitchesAsTheyAreNowThoughTheyChangedWhileItWasClosed) {
  engine::Entity& holder = world().create("SoundManager");
  auto& manager = holder.add<SoundManager>();
  // 8000 samples at 8000 per second make a one-second clip; looping keeps it from running out
  // during the test, so playing() at the end depends on the switch alone.
  auto& source = holder.add<engine::AudioSource>(
      engine::AudioClip("music", engine::SoundSamples{8000, 1, std::vector<std::int16_t>(8000)}));
  source.set_loop(true);
  manager.music = engine::make_ref(source);
  manager.onmusic();
  h.frames(1);
  const auto sound = named("PauseSoundButton").get<engine::UiImage>();
  const auto music = named("PauseMusicButton").get<engine::UiImage>();

  pause.Show1(false, nullptr);
  h.frames(1);
  EXPECT_EQ(sound->texture, "icon_sound_on");
  EXPECT_EQ(music->texture, "icon_music");
  pause.Hide1(false, nullptr);

  // The menu's own toggles, while the panel is closed.
  Audio_Manager::_SoundEnable(false);
  manager.Offmusic();
  // Both switches were changed behind the panel's back, so the pictures are right only if opening
  // reads them afresh.
  pause.Show1(false, nullptr);
  h.frames(1);
  EXPECT_EQ(sound->texture, "icon_sound_off");
  EXPECT_EQ(music->texture, "icon_music_off");

  ASSERT_TRUE(click("PauseSoundButton"));
  EXPECT_TRUE(Audio_Manager::_SoundEnable()) << "the tap does what the picture promised";
  EXPECT_EQ(sound->texture, "icon_sound_on");
  ASSERT_TRUE(click("PauseMusicButton"));
  h.frames(1);
  EXPECT_TRUE(source.playing());
  EXPECT_EQ(music->texture, "icon_music");
}

TEST_F(Pause, ItsButtonsClickAudiblyOnlyWhileTheSoundIsOn) {
  // The cast to a reference throws if the world runs on another backend, so the test cannot go on
  // without a record to read.
  auto& audio = dynamic_cast<engine::HeadlessAudio&>(engine::AudioBackend::of(world()));
  // Clicks heard since the last call.
  const auto clicks = [&audio] {
    int n = 0;
    for (const auto& r : audio.record())
      n += r.action == engine::AudioAction::PlayOnce && r.clip == "click";
    audio.clear_record();
    return n;
  };
  pause.Show1(false, nullptr);
  ASSERT_TRUE(click("PauseMusicButton"));
  EXPECT_EQ(clicks(), 1);

  // The switch changes before the click sound is decided on: turning off gives 0 clicks and
  // turning on gives 1. The opposite order would swap the two results.
  ASSERT_TRUE(click("PauseSoundButton"));  // off: the switch itself stays silent
  ASSERT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(clicks(), 0);
  ASSERT_TRUE(click("PauseMusicButton"));
  EXPECT_EQ(clicks(), 0);

  ASSERT_TRUE(click("PauseSoundButton"));  // back on, and heard
  ASSERT_TRUE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(clicks(), 1);
  ASSERT_TRUE(click("PauseResumeButton"));
  EXPECT_EQ(clicks(), 1);
}
