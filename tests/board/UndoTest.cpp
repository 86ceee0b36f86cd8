// Taking pours back: the undo button and the board's reverse control.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "tests/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;

// Everything a player could see of one band, and where it stands in its bottle.
using BandLook = std::tuple<int, float, bool, bool, float>;

std::vector<std::vector<BandLook>> looks(BoardSession& s) {
  std::vector<std::vector<BandLook>> all;
  for (const auto& holder : s.board().Holders()) {
    std::vector<BandLook> bands;
    for (const auto& l : holder->Liquids()) {
      const float y = holder->transform().inverse_transform_point(l->transform().position()).y;
      bands.emplace_back(l->GId(), l->_Value(), l->IsBottomLiquid(),
                         l->BottomRenderer->entity().active_self(), std::round(y * 1000) / 1000);
    }
    all.push_back(bands);
  }
  return all;
}

TEST(Undo, OnAFreshBoardThereIsNothingToTakeBack) {
  BoardSession s({{1, 2}, {2}, {}});
  EXPECT_FALSE(s.board().HaveUndo());
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), (Units{{1, 2}, {2}}));
}

TEST(Undo, TakesEveryPourBackInTurnUntilTheBoardIsAsItBegan) {
  // Pours that move part of a band, empty a band, and fill an empty bottle.
  BoardSession s({{1, 2, 2, 2}, {3, 2}, {}, {1}, {}});
  const auto start = looks(s);
  std::vector<std::vector<std::vector<BandLook>>> seen{start};
  const std::pair<int, int> moves[] = {{0, 1}, {0, 2}, {3, 0}, {1, 3}};
  for (const auto& [from, to] : moves) {
    s.pour(from, to);
    seen.push_back(looks(s));
  }
  ASSERT_EQ(s.units(), (Units{{1, 1}, {3}, {2}, {2, 2, 2}}));
  for (int k = static_cast<int>(seen.size()) - 2; k >= 0; --k) {
    ASSERT_TRUE(s.board().HaveUndo());
    s.board().OnClickUndo();
    EXPECT_EQ(looks(s), seen[static_cast<std::size_t>(k)]) << "after taking back pour " << k + 1;
  }
  EXPECT_FALSE(s.board().HaveUndo());
  EXPECT_EQ(looks(s), start);
  s.h().frames(2);
  // Emptied bands are gone from the scene, not only from their bottles.
  for (const auto& holder : s.board().Holders())
    EXPECT_EQ(holder->middleconsent->transform().child_count(), holder->Liquids().size());
}

TEST(Undo, PutsALiftedBottleDownAndWaitsForARunningPour) {
  // A bottle of two bands keeps every board here from being won.
  BoardSession s({{1}, {}, {2}, {4, 5}, {}});
  s.pour(0, 1);
  s.tap_bottle(2);
  s.h().frames(12);
  ASSERT_TRUE(s.bottle(2).IsPen());
  s.board().OnClickUndo();
  EXPECT_FALSE(s.bottle(2).IsPen());
  EXPECT_EQ(s.units(), (Units{{1}, {}, {2}, {4, 5}}));

  s.h().seconds(0.3f);
  s.tap_bottle(0);
  s.h().frames(12);
  s.tap_bottle(1);
  s.h().frames(20);
  ASSERT_TRUE(s.board()._IsTra);
  s.board().OnClickUndo();
  s.settle();
  EXPECT_EQ(s.units(), (Units{{}, {1}, {2}, {4, 5}}));
  EXPECT_TRUE(s.board().HaveUndo());
}

TEST(Undo, LeavesTheExtraBottleButTakesBackPoursIntoIt) {
  BoardSession s({{1, 2}, {4, 5}, {2}});
  s.board().addbottle();
  s.pour(0, 2);
  EXPECT_EQ(s.units(), (Units{{1}, {4, 5}, {2, 2}}));
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), (Units{{1, 2}, {4, 5}, {2}}));
  EXPECT_FALSE(s.board().HaveUndo());
  s.board().OnClickUndo();
  EXPECT_EQ(s.board().Holders().size(), 3u);
}

TEST(Undo, TheReverseControlTakesBackTheSamePour) {
  BoardSession s({{1, 2}, {2}, {}, {4, 5}, {}});
  s.pour(0, 2);
  s.pour(1, 2);
  s.board().rev();
  EXPECT_TRUE(s.h().log().saw("reverse"));
  EXPECT_EQ(s.units(), (Units{{1}, {2}, {2}, {4, 5}}));
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), (Units{{1, 2}, {2}, {}, {4, 5}}));
  EXPECT_FALSE(s.board().HaveUndo());
  s.board().rev();
  EXPECT_EQ(s.units(), (Units{{1, 2}, {2}, {}, {4, 5}}));
}

}  // namespace
