/*
 * Drives the control bar of a running level through a headless session and checks what the buttons
 * and keys do to the board, the game clock and the ads. Each test builds its own HudSession, loads
 * a level with play(), acts through clicks, taps or keys, and lets frames or seconds pass so that
 * the effect lands before it asserts. The time scale and Level_Manager::addbottlecheck are static
 * and outlive a level, so the tests lean on the session's destructor to put both back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/audio/HeadlessAudio.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/AdFormat.h"
#include "platform/AudioBackend.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiButton.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using hud_test::HudSession;

TEST(GamePanel, ShowsTheLevelNumberAndTheTutorialOnLevelOneOfEveryMode) {
  struct Case {
    GameMode mode;
    int level;
    const char* text;
    bool tutorial;
  };
  for (const Case c :
       {Case{GameMode::Easy, 1, " LEVEL\n 1", true}, Case{GameMode::Normal, 1, " LEVEL\n 1", true},
        Case{GameMode::Hard, 1, " LEVEL\n 1", true}, Case{GameMode::Easy, 2, " LEVEL\n 2", false},
        Case{GameMode::Hard, 12, " LEVEL\n 12", false}}) {
    // A new session for each case, so nothing carries over from the mode and level before.
    HudSession s;
    s.play(c.mode, c.level);
    SCOPED_TRACE(GameModeName(c.mode) + " " + std::to_string(c.level));
    EXPECT_EQ(s.text("LevelText"), c.text);
    EXPECT_EQ(s.named("TutorialText").active_self(), c.tutorial);
  }
}

TEST(GamePanel, UndoTakesBackThePourAndIsOfferedOnlyWhileThereIsOne) {
  HudSession s({.shipped_levels = true});
  s.play(GameMode::Easy, 1);
  const auto undo = s.named("UndoButton").get<engine::UiButton>();
  EXPECT_FALSE(undo->interactable);
  // The first tap lifts bottle 0 and the second names the bottle to pour into. The lift needs its
  // 12 frames before the second tap, and the 1.5 seconds let the pour end before undo is looked
  // at.
  s.h().tap(s.screen_of(0));
  s.h().frames(12);
  s.h().tap(s.screen_of(2));
  s.h().seconds(1.5f);
  ASSERT_TRUE(s.board().HaveUndo());
  EXPECT_TRUE(undo->interactable);

  EXPECT_TRUE(s.click("UndoButton"));
  s.h().seconds(1.0f);
  EXPECT_FALSE(s.board().HaveUndo());
  EXPECT_FALSE(undo->interactable);
}

TEST(GamePanel, RestartPlaysTheSameLevelAfreshAtNormalSpeedAndLeavesProgressAlone) {
  HudSession s;
  s.play(GameMode::Normal, 1);
  // Leaves a completed level 1 on record, so that the restart of level 3 has progress it could
  // spoil.
  s.win();
  s.play(GameMode::Normal, 3);
  ASSERT_EQ(Res_Manager::GetCompletedLevel(GameMode::Normal), 1);
  // Held across the restart: the reference turns false once its Level_Manager is gone, which
  // proves the scene was loaded anew and not merely reset.
  const engine::Ref<Level_Manager> before = Level_Manager::Instance();
  engine::Time::set_scale(0.5f);

  EXPECT_TRUE(s.click("RestartButton"));
  s.h().frames(1);
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  EXPECT_EQ(s.world().scene_name(), "Main");
  EXPECT_FALSE(before);
  ASSERT_TRUE(Level_Manager::Instance());
  EXPECT_EQ(s.board().GameMode(), GameMode::Normal);
  EXPECT_EQ(s.board().Level().no, 3);
  EXPECT_EQ(s.board().CurrentState(), Level_Manager::State::Playing);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Normal), 1);
}

TEST(GamePanel, RestartsInterstitialHoldsTheClockUntilItIsClosed) {
  HudSession s({.ad_controller = true});
  s.play(GameMode::Easy, 2);
  auto* net = s.world().system<engine::SimulatedAdNetwork>();
  // Finishes the pending loads at once; without a loaded interstitial the restart would have no ad
  // to show.
  net->complete_loads_now();
  s.h().frames(1);
  EXPECT_TRUE(s.click("RestartButton"));
  EXPECT_EQ(net->on_screen(), engine::AdFormat::Interstitial);
  EXPECT_EQ(s.board().Level().no, 2);
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  // With a scale of 0 the game clock must not move at all, so the two seconds below are checked
  // for exact equality.
  const double game_time = engine::Time::now();
  s.h().seconds(2.0f);
  EXPECT_EQ(engine::Time::now(), game_time) << "the game ran behind the ad";

  net->close_ad();
  s.h().frames(2);
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  EXPECT_GT(engine::Time::now(), game_time);
}

TEST(GamePanel, ThePauseButtonStopsTheClockAndTheBoardUntilThePanelCloses) {
  HudSession s;
  s.play(GameMode::Easy, 1);
  const Bottle_Holder& first = *s.board().Holders().front();

  EXPECT_TRUE(s.click("PauseButton"));
  // Six buttons: the last starts growing five gaps in and takes a second.
  s.h().seconds(2.5f);
  const auto pause = UIShared_Manager::PausePanel1();
  ASSERT_TRUE(pause->Showing1());
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  // Its buttons pop in although the game clock stands still.
  for (const char* name : {"PauseResumeButton", "PauseMenuButton"})
    EXPECT_FLOAT_EQ(s.named(name).transform().local_scale().x, 1.0f) << name;
  // The same tap is made again after the panel closes, where it does lift the bottle. That shows
  // it was the pause that stopped this one, not a wrong screen point.
  s.h().tap(s.screen_of(0));
  s.h().frames(30);
  EXPECT_FALSE(first.IsPen());

  EXPECT_TRUE(s.click("PauseResumeButton"));
  s.h().seconds(1.0f);
  EXPECT_FALSE(pause->Showing1());
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  s.h().tap(s.screen_of(0));
  s.h().frames(30);
  EXPECT_TRUE(first.IsPen());
}

TEST(GamePanel, EscapePausesAndResumesAndZTakesBackAPour) {
  HudSession s({.shipped_levels = true});
  s.play(GameMode::Easy, 1);
  // The frame between down and up lets the game see the key held; the release makes a later call
  // with the same key count as a new press.
  const auto press = [&](const char* key) {
    engine::Input::feed_key(key, true);
    s.h().frames(1);
    engine::Input::feed_key(key, false);
  };
  s.h().tap(s.screen_of(0));
  s.h().frames(12);
  s.h().tap(s.screen_of(2));
  s.h().seconds(1.5f);
  ASSERT_TRUE(s.board().HaveUndo());

  press("Escape");
  s.h().seconds(2.0f);
  ASSERT_TRUE(UIShared_Manager::PausePanel1()->Showing1());
  press("Z");  // the board is under the panel: nothing is taken back
  s.h().frames(5);
  EXPECT_TRUE(s.board().HaveUndo());
  press("Escape");
  s.h().seconds(1.0f);
  EXPECT_FALSE(UIShared_Manager::PausePanel1()->Showing1());
  EXPECT_EQ(engine::Time::scale(), 1.0f);

  press("Z");
  s.h().seconds(1.0f);
  EXPECT_FALSE(s.board().HaveUndo());
}

TEST(GamePanel, TheExtraBottleWithoutAnAdControllerOnlySetsItsFlag) {
  HudSession s;
  s.play(GameMode::Easy, 1);
  const auto bottles = s.board().Holders().size();
  EXPECT_TRUE(s.click("ExtraBottleButton"));
  s.h().frames(5);
  // No ad controller means no reward arrives, so the flag the click raised stays up and the number
  // of bottles stays as it was.
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  EXPECT_EQ(s.board().Holders().size(), bottles);
  EXPECT_EQ(s.h().log().errors(), std::vector<std::string>{});
}

TEST(GamePanel, TheExtraBottleComesWithTheEarnedRewardAndIsThenNoLongerOffered) {
  HudSession s({.ad_controller = true});
  s.play(GameMode::Easy, 1);
  auto* net = s.world().system<engine::SimulatedAdNetwork>();
  net->complete_loads_now();
  s.h().frames(1);
  const auto bottles = s.board().Holders().size();

  EXPECT_TRUE(s.click("ExtraBottleButton"));
  // An assertion that stops the test, because the next two calls act on the ad that is showing.
  ASSERT_EQ(net->on_screen(), engine::AdFormat::Rewarded);
  // The countdown has to finish before the ad is closed for the reward to be earned.
  net->finish_countdown();
  net->close_ad();
  s.h().frames(2);
  EXPECT_EQ(s.board().Holders().size(), bottles + 1);
  EXPECT_FALSE(Level_Manager::addbottlecheck);
  EXPECT_FALSE(s.named("ExtraBottleButton").get<engine::UiButton>()->interactable);
}

TEST(GamePanel, ButtonsClickWhenTheSoundSwitchIsOn) {
  HudSession s;
  s.play(GameMode::Easy, 2);
  auto& audio = dynamic_cast<engine::HeadlessAudio&>(engine::AudioBackend::of(s.world()));
  // Counts over the whole record, so the result is a running total: it stays at 1 after the second
  // click because that click, with sound off, added nothing.
  const auto clicks = [&audio] {
    int n = 0;
    for (const auto& r : audio.record())
      n += r.action == engine::AudioAction::PlayOnce && r.clip == "click";
    return n;
  };
  s.click("ExtraBottleButton");
  EXPECT_EQ(clicks(), 1);
  Audio_Manager::_SoundEnable(false);
  s.click("ExtraBottleButton");
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
