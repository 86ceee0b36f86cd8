/*
 * Checks the score a player sees, from the move counter during play to the stars and best result
 * after a win, and how the rewarded buttons behave with and without a video. Each test drives a
 * HudSession by tapping bottles and clicking named widgets, then compares widget texts with the
 * board's attempt and the stored results. Shipped levels supply a par, while the session's default
 * levels have none. The waits matter, since pours, the toast and the complete panel all take time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "newscrepts/BestResults.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/Res_Manager.h"
#include "platform/AdFormat.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using hud_test::HudSession;

// Pours bottle `from` into bottle `to` and waits for the pour to end.
void pour(HudSession& s, int from, int to) {
  // The first tap picks the source and the second the target; the frames between let the pick
  // register first.
  s.h().tap(s.screen_of(from));
  s.h().frames(12);
  s.h().tap(s.screen_of(to));
  s.h().seconds(1.5f);
}

// The face must be active as well, so words left in a hidden toast do not count.
bool toast_says(HudSession& s, const std::string& words) {
  return s.named("ToastFace").active_self() && s.text("ToastText") == words;
}

TEST(Score, TheHudCountsThePoursThatStandAgainstTheLevelsPar) {
  HudSession s({.shipped_levels = true});
  s.play(GameMode::Easy, 1);  // par 3
  EXPECT_EQ(s.text("MovesText"), "Moves 0 \u00b7 Par 3");
  pour(s, 0, 2);
  EXPECT_EQ(s.text("MovesText"), "Moves 1 \u00b7 Par 3");
  pour(s, 1, 0);
  EXPECT_EQ(s.board().Attempt().Moves(), 2);
  // Undo puts the 0s back on top of bottle 1, which is why pouring it onto the 3s of bottle 2 is
  // refused below.
  ASSERT_TRUE(s.click("UndoButton"));
  s.h().seconds(1.0f);
  EXPECT_EQ(s.text("MovesText"), "Moves 1 \u00b7 Par 3");
  // A refused pour (onto another colour) is no pour.
  pour(s, 1, 2);
  EXPECT_EQ(s.board().Attempt().Moves(), 1);

  ASSERT_TRUE(s.click("RestartButton"));
  s.h().frames(2);
  EXPECT_EQ(s.text("MovesText"), "Moves 0 \u00b7 Par 3");
}

TEST(Score, AWinShowsItsStarsMovesAndBestAndIsStoredWithTheProgress) {
  HudSession s({.shipped_levels = true});
  s.play(GameMode::Easy, 1);
  // The three 3s leave bottle 0 for the empty bottle 2, the 0s of bottle 1 join the 0 left in
  // bottle 0, and the last 3 joins the others. That is three pours, equal to par.
  pour(s, 0, 2);
  pour(s, 1, 0);
  pour(s, 1, 2);
  ASSERT_EQ(s.board().CurrentState(), Level_Manager::State::Over);
  s.h().seconds(4.0f);
  EXPECT_EQ(s.text("CompleteMoves"), "Moves 3 \u00b7 Par 3");
  EXPECT_EQ(s.text("CompleteBest"), "Best: 3 moves \u00b7 3 stars");
  EXPECT_FALSE(s.named("CompleteNewBest").active_self()) << "a first win beats nothing";
  EXPECT_EQ(s.board().Attempt().Result()->stars, 3);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Easy), 1);
  EXPECT_EQ(BestResults::Of(GameMode::Easy, 1).moves, 3);
}

// The small levels carry no par: one pour wins them, which the solver proves the fewest.
TEST(Score, ALevelWithoutAParShowsMovesOnlyAndIsScoredByItsProvenFewest) {
  HudSession s;
  s.play(GameMode::Normal, 2);
  EXPECT_EQ(s.text("MovesText"), "Moves 0");
  // The extra bottle is an aid: the third star goes.
  s.board().addbottle();
  s.win();
  s.h().seconds(4.0f);
  EXPECT_EQ(s.text("CompleteMoves"), "Moves 1 \u00b7 Par 1");
  EXPECT_EQ(s.board().Attempt().Result()->stars, 2);
  EXPECT_FALSE(s.named("CompleteNewBest").active_self());

  // The replay also takes one move, but without the aid it earns three stars against the stored
  // two, and that alone makes it a new best.
  s.play(GameMode::Normal, 2);
  s.win();
  s.h().seconds(4.0f);
  EXPECT_EQ(s.board().Attempt().Result()->stars, 3);
  EXPECT_EQ(s.text("CompleteBest"), "Best: 1 move \u00b7 3 stars");
  EXPECT_TRUE(s.named("CompleteNewBest").active_self());
  EXPECT_EQ(s.text("CompleteNewBest"), "New best!");
}

TEST(Score, WithoutAVideoTheRewardedButtonsSaySoAndStillAskForOne) {
  HudSession s;
  s.play(GameMode::Easy, 3);
  EXPECT_FALSE(s.named("ToastFace").active_self());
  ASSERT_TRUE(s.click("ExtraBottleButton"));
  EXPECT_TRUE(toast_says(s, "No video available right now"));
  // The request stands, as it always has: a reward that comes later still brings the bottle.
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  // Three seconds are enough for the toast to leave by itself.
  s.h().seconds(3.0f);
  EXPECT_FALSE(s.named("ToastFace").active_self());

  s.win();
  s.h().seconds(4.0f);
  ASSERT_TRUE(s.click("RewardContinueButton"));
  EXPECT_TRUE(toast_says(s, "No video available right now"));
  EXPECT_TRUE(Lev_CompletePanel::checknext);
  // The flag is static and outlives this session, so it is cleared before another test can find it
  // set.
  Lev_CompletePanel::checknext = false;
}

TEST(Score, WithAVideoReadyTheRewardedButtonShowsItAndNoToast) {
  HudSession s{{.ad_controller = true}};
  s.play(GameMode::Easy, 3);
  // Pending loads finish now instead of after their simulated delay, and the next frame lets the
  // game take note before the click.
  s.world().system<engine::SimulatedAdNetwork>()->complete_loads_now();
  s.h().frames(1);
  ASSERT_TRUE(s.click("ExtraBottleButton"));
  EXPECT_EQ(s.world().system<engine::SimulatedAdNetwork>()->on_screen(),
            engine::AdFormat::Rewarded);
  EXPECT_FALSE(s.named("ToastFace").active_self());
}

}  // namespace
