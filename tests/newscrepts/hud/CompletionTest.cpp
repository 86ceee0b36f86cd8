/*
 * Wins levels in a running game and checks what follows: the celebration, the completion panel,
 * and where its buttons lead. One fixture begins before the win with no advertisement to show; the
 * other begins after it, with a rewarded one loaded. Tests act through taps and clicks, step
 * frames so that the effects can happen, then read the scene, the level number and the panel. The
 * flags for an owed next level and an owed bottle are static, so they pass from one test to the
 * next unless the fixtures clear them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/AdFormat.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using hud_test::HudSession;

// The tolerance for timed events: the test looks only after each frame, so it can notice an event
// up to one frame late.
constexpr double kFrame = 1.0 / 60.0;

// The flag for an owed next level is cleared on both sides of a test, since a reward left owed
// would change what a later test's win leads to.
class Completion : public ::testing::Test {
 protected:
  Completion() { Lev_CompletePanel::checknext = false; }
  ~Completion() override { Lev_CompletePanel::checknext = false; }

  // Looks the panel up by name on each call, because loading a level replaces the scene and a
  // reference kept from before would not be the new panel.
  Lev_CompletePanel& panel() { return *s.named("LevelCompletePanel").get<Lev_CompletePanel>(); }
  bool celebrating() { return static_cast<bool>(s.world().find("Celebration(Clone)")); }
  // Wins, then waits until the completion panel has shown and its buttons have popped in.
  void win_and_wait() {
    // The panel shows 2.9 seconds after the win, which leaves about a second for the buttons to
    // grow to full size.
    s.win();
    s.h().seconds(4.0f);
  }

  HudSession s;
};

TEST_F(Completion, TheCelebrationComesTwoSecondsAfterTheWinAtTheScreenCentreAndThePanelAt2_9) {
  s.play(GameMode::Easy, 1);
  std::optional<double> won;
  // The moment of the win comes from the event itself and not from the second tap, as the pour
  // takes time before the board is won.
  const auto watch = Level_Manager::LevelCom.subscribe([&won] { won = engine::Time::now(); });
  s.h().tap(s.screen_of(0));
  s.h().frames(12);
  s.h().tap(s.screen_of(1));
  std::optional<double> effect, shown;
  // Gives up after six seconds of frames, so a panel that never shows fails the assertion below
  // instead of hanging the test. Only the first sighting of each is kept.
  for (int frame = 0; frame < 6 * 60 && !shown; ++frame) {
    s.h().frames(1);
    if (won && !effect && celebrating()) effect = engine::Time::now() - *won;
    if (won && !shown && panel().Showing1()) shown = engine::Time::now() - *won;
  }
  ASSERT_TRUE(won && effect && shown);
  EXPECT_NEAR(*effect, 2.0, kFrame);
  // Together with the line above, this allows the effect from 2.0 to about 2.017 seconds: up to a
  // frame late but never early. The 1e-6 only absorbs rounding.
  EXPECT_GE(*effect, 2.0 - 1e-6);
  EXPECT_NEAR(*shown, 2.9, kFrame);
  EXPECT_GE(*shown, 2.9 - 1e-6);

  const engine::Vec3 at = s.world().find("Celebration(Clone)")->transform().position();
  const engine::Vec3 centre = engine::Camera::main()->screen_to_world(
      {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
  EXPECT_NEAR(at.x, centre.x, 1e-4);
  EXPECT_NEAR(at.y, centre.y, 1e-4);
  // Only x and y follow the screen's centre; the burst has to lie in the plane z = 0 whatever
  // depth the conversion gives.
  EXPECT_EQ(at.z, 0.0f);
}

TEST_F(Completion, TheShownPanelPicksOneOfItsMessagesAndPopsItsButtonsIn) {
  s.play(GameMode::Easy, 1);
  ASSERT_FALSE(s.named("CompleteMessage").active_self());
  win_and_wait();
  ASSERT_TRUE(panel().Showing1());
  ASSERT_TRUE(s.named("CompleteMessage").active_self());
  // Which message is picked is not fixed, so the test accepts any entry of the panel's own list.
  const std::string message = s.text("CompleteMessage");
  EXPECT_NE(std::find(panel().tos.begin(), panel().tos.end(), message), panel().tos.end())
      << message;
  for (const char* name : {"ContinueButton", "RewardContinueButton", "MenuButton"})
    EXPECT_FLOAT_EQ(s.named(name).transform().local_scale().x, 1.0f) << name;
}

TEST_F(Completion, ContinueLoadsTheNextLevelOfTheSameMode) {
  s.play(GameMode::Hard, 4);
  win_and_wait();
  EXPECT_TRUE(s.click("ContinueButton"));
  s.h().frames(1);
  EXPECT_EQ(s.world().scene_name(), "Main");
  EXPECT_EQ(s.board().GameMode(), GameMode::Hard);
  EXPECT_EQ(s.board().Level().no, 5);
  // Winning level 4 records 4. Moving on to 5 must not count 5 as completed.
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Hard), 4);
}

TEST_F(Completion, ContinueAfterTheLastLevelCongratulatesAndOkGoesToTheMenu) {
  // The highest level number has no successor, so Continue opens a popup and the scene stays the
  // same until Ok is clicked.
  s.play(GameMode::Normal, HudSession::kLevels);
  win_and_wait();
  EXPECT_TRUE(s.click("ContinueButton"));
  s.h().seconds(1.0f);
  const auto pop = UIShared_Manager::PopUpPanel1();
  ASSERT_TRUE(pop->Showing1());
  EXPECT_EQ(s.text("PopupTitle"), "Congratulations!");
  EXPECT_EQ(s.text("PopupMessage"), "You have successfully completed this Game Mode");
  EXPECT_EQ(s.text("PopupButton0Label"), "Ok");
  EXPECT_EQ(s.world().scene_name(), "Main");

  EXPECT_TRUE(s.click("PopupButton0"));
  s.h().frames(1);
  EXPECT_EQ(s.world().scene_name(), "MainMenu");
}

TEST_F(Completion, TheMenuButtonLogsAndGoesToTheMenu) {
  s.play(GameMode::Easy, 3);
  win_and_wait();
  EXPECT_TRUE(s.click("MenuButton"));
  s.h().frames(1);
  EXPECT_TRUE(s.h().log().saw("mainmenu clicked"));
  EXPECT_EQ(s.world().scene_name(), "MainMenu");
}

// This session has no advertisement controller, so no reward can come. The request stays open, the
// level stays the same, and the panel is still there to offer the ordinary Continue.
TEST_F(Completion, TheRewardedContinueWithoutAnAdvertisementWaitsOnThePanel) {
  s.play(GameMode::Easy, 1);
  win_and_wait();
  EXPECT_TRUE(s.click("RewardContinueButton"));
  s.h().frames(5);
  EXPECT_TRUE(Lev_CompletePanel::checknext);
  EXPECT_EQ(s.board().Level().no, 1);
  EXPECT_TRUE(panel().Showing1());
  // An unearned rewarded continue does not outlive its scene: in the next level it would turn
  // that level's extra-bottle reward into a skipped level.
  EXPECT_TRUE(s.click("ContinueButton"));
  s.h().frames(1);
  EXPECT_EQ(s.board().Level().no, 2);
  EXPECT_FALSE(Lev_CompletePanel::checknext);
}

TEST_F(Completion, LeavingTheSceneUnsubscribesAndTheNextWinRunsOneSequence) {
  s.play(GameMode::Easy, 1);
  EXPECT_TRUE(Level_Manager::LevelCom.has_subscribers());
  s.h().load("MainMenu");
  // The event is static and outlives the scene. A subscription left behind would answer the next
  // win too, alongside the new scene's own.
  EXPECT_FALSE(Level_Manager::LevelCom.has_subscribers());
  EXPECT_FALSE(Game::UI_Manager::Instance());

  s.play(GameMode::Easy, 2);
  s.win();
  // Collects distinct entities over four seconds, so two celebrations would be counted even if
  // they were never in the scene together.
  std::set<const engine::Entity*> bursts;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    s.h().frames(1);
    for (const auto& e : s.world().entities())
      if (e->name() == "Celebration(Clone)") bursts.insert(e.get());
  }
  EXPECT_EQ(bursts.size(), 1u);
  EXPECT_TRUE(panel().Showing1());
  EXPECT_EQ(s.h().log().errors(), std::vector<std::string>{});
}

// A win on Easy 5 with the completion panel up and a rewarded advertisement ready.
class CompletionReward : public ::testing::Test {
 protected:
  CompletionReward() {
    Lev_CompletePanel::checknext = false;
    s.play(GameMode::Easy, 5);
    s.win();
    s.h().seconds(4.0f);
    // The loads are finished only after the win has played out, and the frame that follows lets
    // the game take notice before a test clicks.
    net->complete_loads_now();
    s.h().frames(1);
  }
  ~CompletionReward() override { Level_Manager::addbottlecheck = false; }

  HudSession s{{.ad_controller = true}};
  // Declared after the session because it is fetched from that session's world, which owns it.
  engine::SimulatedAdNetwork* net = s.world().system<engine::SimulatedAdNetwork>();
};

TEST_F(CompletionReward, TheRewardedContinueLoadsTheNextLevelOnceTheRewardIsEarned) {
  EXPECT_TRUE(s.click("RewardContinueButton"));
  ASSERT_EQ(net->on_screen(), engine::AdFormat::Rewarded);
  EXPECT_TRUE(Lev_CompletePanel::checknext);
  // The countdown has to finish before the advertisement is closed for the reward to be earned.
  net->finish_countdown();
  net->close_ad();
  s.h().frames(3);
  EXPECT_FALSE(Lev_CompletePanel::checknext);
  EXPECT_EQ(s.board().Level().no, 6);
  // Another second on the same level shows that one reward moves the player on by one level, not
  // two.
  s.h().seconds(1.0f);
  EXPECT_EQ(s.board().Level().no, 6);
}

TEST_F(CompletionReward, ARewardWithBothFlagsLoadsTheNextLevelAndSettlesTheBottleToo) {
  // An extra bottle asked for earlier and never earned is still owed.
  Level_Manager::addbottlecheck = true;

  EXPECT_TRUE(s.click("RewardContinueButton"));
  net->finish_countdown();
  // Clears the log so that the line looked for below can only come from closing this
  // advertisement.
  s.h().log().clear();
  net->close_ad();
  s.h().frames(3);
  // The next level was asked for first; the owed bottle went to the board still in the
  // scene at that moment, and each flag was cleared by its own action.
  EXPECT_FALSE(Lev_CompletePanel::checknext);
  EXPECT_FALSE(Level_Manager::addbottlecheck);
  EXPECT_TRUE(s.h().log().saw("Reward"));
  EXPECT_EQ(s.board().Level().no, 6);
}

}  // namespace
