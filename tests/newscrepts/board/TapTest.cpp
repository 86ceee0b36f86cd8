// What a tap does on the board, the win rule, the "full" effect and the extra bottle.
#include <gtest/gtest.h>

#include "content/scenes/BoardLook.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/Ppref_Manager.h"
#include "platform/World.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;

// Stands in a list of taps for a touch that lands on no bottle. It is unrelated to the -1 that
// lifted() returns, though the value is the same.
constexpr int kMiss = -1;

// The bottle that is lifted, or -1.
int lifted(BoardSession& s) {
  // Stops at the lowest lifted index, so a second lifted bottle would go unnoticed here.
  for (std::size_t k = 0; k < s.board().Holders().size(); ++k)
    if (s.board().Holders()[k]->IsPen()) return static_cast<int>(k);
  return -1;
}

// Taps, then lets 0.3 seconds of game time pass so that the next tap in a list does not follow at
// once.
void tap(BoardSession& s, int k) {
  if (k == kMiss)
    s.h().tap({5, 5});
  else
    s.tap_bottle(k);
  s.h().seconds(0.3f);
}

TEST(Tap, OutcomeBySituation) {
  // 0: 1 under 2   1: 3   2: 2 2   3: full of 2   4: empty   (the extra bottle's column last)
  const Units level{{1, 2}, {3}, {2, 2}, {2, 2, 2, 2}, {}, {}};
  // The board as the player first sees it: the last column belongs to the extra bottle and makes
  // no bottle at the start.
  const Units start(level.begin(), level.end() - 1);
  struct Case {
    const char* situation;
    std::vector<int> taps;
    int lifted_after;
    Units after;
  };
  // A refused pour moves the lift to the second bottle instead of dropping it: tapping 0 then 1
  // leaves 1 lifted, since 2 does not match 3. Tapping 0 then 2 pours, because {1, 2} and {2, 2}
  // share the top colour and there is room, giving {1} and {2, 2, 2}.
  const Case cases[] = {
      {"nothing lifted, empty bottle", {4}, -1, start},
      {"nothing lifted, bottle with liquid", {0}, 0, start},
      {"the lifted bottle again", {0, 0}, -1, start},
      {"a miss keeps the lifted bottle", {0, kMiss}, 0, start},
      {"another top colour", {0, 1}, 1, start},
      {"same top colour but full", {0, 3}, 3, start},
      {"same top colour with room", {0, 2}, -1, {{1}, {3}, {2, 2, 2}, {2, 2, 2, 2}, {}}},
      {"an empty bottle", {0, 4}, -1, {{1}, {3}, {2, 2}, {2, 2, 2, 2}, {2}}},
  };
  // Every case builds a new session, so no lift or pour carries over from the case before.
  for (const Case& c : cases) {
    BoardSession s(level);
    for (const int k : c.taps) tap(s, k);
    s.settle();
    EXPECT_EQ(lifted(s), c.lifted_after) << c.situation;
    EXPECT_EQ(s.units(), c.after) << c.situation;
  }
}

TEST(Tap, IsIgnoredWhileAPourRuns) {
  BoardSession s({{1}, {}, {2}, {}});
  s.tap_bottle(0);
  s.h().frames(12);
  s.tap_bottle(1);
  // Without a running pour the next tap would be an ordinary one that lifts bottle 2, and the test
  // would show nothing about ignored taps.
  ASSERT_TRUE(s.board()._IsTra);
  s.tap_bottle(2);
  s.settle();
  EXPECT_EQ(lifted(s), -1);
  EXPECT_EQ(s.units(), (Units{{}, {1}, {2}}));
  EXPECT_FALSE(s.board()._IsTra);
}

// Pouring the single 1 gathers that colour into one bottle. Colour 2 already stands alone in a
// bottle of only two units, so a win does not need every bottle to be full.
TEST(Win, AWonBoardIsRecordedAnnouncedOnceAndTakesNoMoreTaps) {
  BoardSession s({{1, 1, 1}, {1}, {2, 2}, {}, {}});
  const auto won = s.h().record(Level_Manager::LevelCom);
  s.tap_bottle(1);
  s.h().frames(12);
  // Forgets the sounds made up to the lift, so the list compared below holds only what the pour
  // and the win play.
  s.audio().clear_record();
  s.tap_bottle(0);
  s.settle();

  EXPECT_EQ(s.board().CurrentState(), Level_Manager::State::Over);
  EXPECT_EQ(won->count(), 1u);
  EXPECT_EQ(Ppref_Manager::GetInt("Easy_Level_Complete", 0), 1);
  EXPECT_EQ(s.one_shots(), (std::vector<std::string>{"win"}));
  EXPECT_FALSE(s.board().HaveUndo());
  // The win rule tests each bottle in turn and logs the board's size for each.
  EXPECT_EQ(s.h().log().count("4"), 4);

  // Neither a tap nor undo may change a board that is over: the units stay as the winning pour
  // left them and no second win is announced.
  s.tap_bottle(2);
  s.h().seconds(0.3f);
  EXPECT_EQ(lifted(s), -1);
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), (Units{{1, 1, 1, 1}, {}, {2, 2}, {}}));
  EXPECT_EQ(won->count(), 1u);
}

// After the pour the 1s are together, but two bottles still hold a 2 each, so play goes on.
TEST(Win, NeedsEveryColourInOneBottle) {
  BoardSession s({{1}, {2, 1}, {2}, {}});
  const auto won = s.h().record(Level_Manager::LevelCom);
  s.pour(1, 0);
  EXPECT_EQ(s.units(), (Units{{1, 1}, {2}, {2}}));
  EXPECT_EQ(s.board().CurrentState(), Level_Manager::State::Playing);
  EXPECT_EQ(won->count(), 0u);
}

// The saved progress and the event must not depend on the win sound being played.
TEST(Win, IsRecordedEvenWithTheSoundOff) {
  BoardSession s({{1}, {1}, {}});
  Audio_Manager::_SoundEnable(false);
  const auto won = s.h().record(Level_Manager::LevelCom);
  s.pour(1, 0);
  EXPECT_EQ(won->count(), 1u);
  EXPECT_TRUE(s.one_shots().empty());
  EXPECT_EQ(Ppref_Manager::GetInt("Easy_Level_Complete", 0), 1);
}

TEST(FullEffect, ShowsAboveABottleFilledWithOneColourAndRemovesItself) {
  BoardSession s({{3, 3, 3}, {5, 3}, {2}, {}});
  s.tap_bottle(1);
  s.h().frames(12);
  s.tap_bottle(0);
  // Long enough for the pour to end and the effect to appear, yet short enough that it is still
  // there. The further 1.2 seconds below outlast it.
  s.h().seconds(1.1f);
  ASSERT_TRUE(s.h().log().saw("full"));
  const auto effect = s.h().world().find("FullEffect(Clone)");
  ASSERT_TRUE(effect);
  const engine::Vec3 above = s.bottle(0).transform().position() + engine::Vec3{0, 5, 0};
  EXPECT_EQ(effect->transform().position(), above);
  s.h().seconds(1.2f);
  EXPECT_FALSE(s.h().world().find("FullEffect(Clone)"));
}

// {1, 2, 2} takes one more 2 and reaches four units, so the bottle is full, but its colours are
// mixed.
TEST(FullEffect, IsNotShownWhenTheFullBottleHoldsTwoColours) {
  BoardSession s({{1, 2, 2}, {2}, {}});
  s.pour(1, 0);
  EXPECT_TRUE(s.bottle(0).IsFull());
  EXPECT_FALSE(s.h().log().saw("full"));
  EXPECT_FALSE(s.h().world().find_any("FullEffect(Clone)"));
}

TEST(ExtraBottle, StandsRightOfTheLastBottleOncePerLevel) {
  // The last column holds a 1, which is why the extra bottle arrives with liquid in it and not
  // empty.
  BoardSession s({{}, {2, 1}, {1, 2}, {1}});
  Bottle_Holder& last = s.bottle(2);
  // The last bottle is on its way to a pour; the extra bottle goes by its place.
  s.tap_bottle(2);
  s.h().frames(4);
  s.tap_bottle(0);
  s.h().frames(10);
  // Makes sure the last bottle really is away from its place. Were it at rest, its current
  // position and its own place would be the same, and the check below could not tell which one was
  // used.
  ASSERT_NE(last.transform().position(), last.OriginalPoint());
  s.board().addbottle();
  ASSERT_EQ(s.board().Holders().size(), 4u);
  Bottle_Holder& extra = s.bottle(3);
  EXPECT_EQ(extra.entity().name(), "Holder(Clone)");
  EXPECT_EQ(extra.transform().position(), last.OriginalPoint() + engine::Vec3(2.3f, 0, 0));
  // A second request on the same level adds nothing.
  s.board().addbottle();
  EXPECT_EQ(s.board().Holders().size(), 4u);
  s.settle();
  EXPECT_EQ(s.units(), (Units{{2}, {2, 1}, {1}, {1}}));

  // From now on it is a bottle of the board like any other, within the camera's view.
  const engine::Vec2 screen = s.screen_of(3);
  EXPECT_GT(screen.x, 0);
  EXPECT_LT(screen.x, 540);
  s.pour(2, 3);
  EXPECT_EQ(s.units(), (Units{{2}, {2, 1}, {}, {1, 1}}));
}

TEST(ExtraBottle, IsAskedForThroughTheRewardedAdvertisement) {
  BoardSession s(Units{{1}, {}});
  int shown = 0;
  Level_Manager::ShowRewardedAdsHook = [&] { ++shown; };
  // The flag and the hook are static and outlive a session, so the test sets the flag to a known
  // value first.
  Level_Manager::addbottlecheck = false;
  s.board().showwww();
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  EXPECT_EQ(shown, 1);
  // The hook refers to a local of this test, so it must be removed before the test returns.
  // Clearing it here also sets up the case with no controller.
  Level_Manager::ShowRewardedAdsHook = nullptr;
  s.board().showwww();  // no ad controller: nothing breaks, the request stays open
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  Level_Manager::addbottlecheck = false;
}

}  // namespace
