// The hint control, the dead-end banner and the board's keys for them, on the game scene.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "components/board/BoardConverter.h"
#include "components/hud/HintGiver.h"
#include "content/Palette.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/UiButton.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using components::HintGiver;
using hud_test::HudSession;

// Full bottles and an empty one; pouring bottle 1 into 3 leaves no win, and then pouring 0
// into 1 leaves none either.
void play_dead_end_level(HudSession& s) {
  // Colours run from bottom to top. Bottle 1 pours its top 2 into the empty bottle 3 and becomes
  // [2, 3, 3], which leaves room for the 3 on top of bottle 0; that makes the second pour legal.
  const rules::Board start({{2, 2, 1, 3}, {2, 3, 3, 2}, {1, 1, 1, 3}, {}}, 4);
  // Hands the board straight to the game, past the level files; the two frames let the scene load
  // before anything is tapped.
  GameManager::LoadGame(
      {GameMode::Easy, components::BoardConverter::ToLevel(start, {}, Palette::Count())}, false, 2);
  s.h().frames(2);
}

// Does not check that the pour happened: the caller has to pick a legal one and assert on the
// result.
void pour(HudSession& s, int from, int to) {
  s.h().tap(s.screen_of(from));
  s.h().frames(12);
  s.h().tap(s.screen_of(to));
  s.h().seconds(1.5f);
}

// The search runs beside the frames; gives it real time to answer.
bool shown_soon(HudSession& s, const char* name) {
  // Up to 400 rounds of at least 5 ms, so two seconds or more of real time. Headless frames alone
  // could all run before the search answers, and the sleep alone would never bring the answer to
  // the screen.
  for (int k = 0; k < 400 && !s.named(name).active_self(); ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    s.h().frames(1);
  }
  return s.named(name).active_self();
}

// Needs "Main" to be loaded, since the HintGiver sits on its canvas; the reference is good only as
// long as that scene.
HintGiver& giver(HudSession& s) { return *s.named("Canvas").get<HintGiver>(); }

TEST(Hint, LiftsTheSourceAndMarksTheTargetUntilThePlayerTaps) {
  HudSession s({.shipped_levels = true});
  s.play(GameMode::Easy, 1);
  EXPECT_FALSE(s.board().Attempt().Aided());
  ASSERT_TRUE(s.click("HintButton"));
  ASSERT_TRUE(shown_soon(s, "HintMarker"));
  s.h().seconds(0.5f);
  // Easy 1 is [0,3,3,3] [3,0,0,0] [] []: its shortest line starts with 0 into 2.
  EXPECT_TRUE(s.board().Holders()[0]->IsPen());
  // Asking is enough to mark the attempt as aided, though no pour has been made yet.
  EXPECT_TRUE(s.board().Attempt().Aided());
  EXPECT_FALSE(s.board()._IsTra) << "a hint never pours by itself";
  // A window at rest would sleep through the glow otherwise.
  EXPECT_EQ(s.world().seconds_until_due(), 0);
  const engine::Vec3 glow = s.named("HintMarker").transform().position();
  EXPECT_NEAR(glow.x, s.board().Holders()[2]->transform().position().x, 1e-3);

  // The hint already lifted bottle 0, so this single tap completes the pour, and the marker must
  // go at the tap and not when the pour ends.
  s.h().tap(s.screen_of(2));
  EXPECT_FALSE(s.named("HintMarker").active_self());
  s.h().seconds(1.5f);
  EXPECT_TRUE(s.board().HaveUndo());
}

TEST(Hint, RedoIsOfferedOnlyWhileThereIsAPourToPourAgain) {
  HudSession s({.shipped_levels = true});
  s.play(GameMode::Easy, 1);
  pour(s, 0, 2);
  const auto redo = s.named("RedoButton").get<engine::UiButton>();
  // A pour made by hand leaves nothing to repeat; redo needs an undone pour first.
  EXPECT_FALSE(redo->interactable);
  ASSERT_TRUE(s.click("UndoButton"));
  s.h().seconds(0.5f);
  EXPECT_TRUE(redo->interactable);
  ASSERT_TRUE(s.click("RedoButton"));
  s.h().seconds(1.5f);
  EXPECT_TRUE(s.board().HaveUndo());
  EXPECT_FALSE(redo->interactable);
}

TEST(Hint, InADeadEndTheBannerAndTheToastCountTheUndosBack) {
  HudSession s;
  PlayerSettings::SetOn(PlayerSettings::Toggle::DeadEnd, true);
  play_dead_end_level(s);
  pour(s, 1, 3);
  ASSERT_TRUE(shown_soon(s, "DeadEndBanner"));
  EXPECT_EQ(
      s.text("DeadEndBannerText"),
      "No moves lead to a win. Undo or restart.\nUndo 1 pour to reach a board that can be won");
  // The starting board can be won but the boards after either pour cannot, so the way back grows
  // from one pour to two and the wording turns plural.
  pour(s, 0, 1);
  ASSERT_TRUE(shown_soon(s, "DeadEndBanner"));
  EXPECT_EQ(
      s.text("DeadEndBannerText"),
      "No moves lead to a win. Undo or restart.\nUndo 2 pours to reach a board that can be won");

  ASSERT_TRUE(s.click("HintButton"));
  ASSERT_TRUE(shown_soon(s, "HintToast"));
  EXPECT_EQ(s.text("HintToastText"), "No way to win from here: undo 2 pours");
  EXPECT_FALSE(s.named("HintMarker").active_self());
  // Up for three seconds, longer than the general toast's two and a half.
  s.h().seconds(2.7f);
  EXPECT_TRUE(s.named("HintToast").active_self());
  // Makes four seconds in total since the toast was seen, well past its three.
  s.h().seconds(1.3f);
  EXPECT_FALSE(s.named("HintToast").active_self());

  // Two undos, as the banner counted, lead back to the start, where a win is possible again.
  ASSERT_TRUE(s.click("UndoButton"));
  ASSERT_TRUE(s.click("UndoButton"));
  s.h().frames(2);
  EXPECT_FALSE(s.named("DeadEndBanner").active_self());
  // HintNow answers within the call, so there is no wait for the search here; the banner must stay
  // away after its answer too.
  ASSERT_TRUE(giver(s).HintNow().has_value());
  EXPECT_FALSE(s.named("DeadEndBanner").active_self());
}

TEST(Hint, WithTheSettingOffThereIsNoBannerButTheHintStillSays) {
  HudSession s;
  PlayerSettings::SetOn(PlayerSettings::Toggle::DeadEnd, false);
  play_dead_end_level(s);
  pour(s, 1, 3);
  // The direct call also raises the toast checked below, with no click on the hint button.
  const auto advice = giver(s).HintNow();
  ASSERT_TRUE(advice.has_value());
  EXPECT_EQ(advice->kind, components::Advice::Kind::DeadEnd);
  s.h().frames(2);
  EXPECT_FALSE(s.named("DeadEndBanner").active_self());
  EXPECT_TRUE(s.named("HintToast").active_self());
}

}  // namespace
