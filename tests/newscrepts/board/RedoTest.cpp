// Pouring again what undo took back.
#include <gtest/gtest.h>

#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;

// Runs a redo to its end, as a player waits for the pour.
void redo(BoardSession& s) {
  s.board().OnClickRedo();
  s.settle();
}

TEST(Redo, PoursTheTakenBackPoursAgainInTurn) {
  // A bottle of two bands keeps every board here from being won.
  BoardSession s({{1, 2, 2}, {2}, {}, {1}, {4, 5}, {}});
  s.pour(0, 1);
  s.pour(0, 3);
  const Units after = s.units();
  s.board().OnClickUndo();
  s.board().OnClickUndo();
  ASSERT_EQ(s.units(), (Units{{1, 2, 2}, {2}, {}, {1}, {4, 5}}));
  ASSERT_TRUE(s.board().HaveRedo());

  redo(s);
  EXPECT_EQ(s.units(), (Units{{1}, {2, 2, 2}, {}, {1}, {4, 5}}));
  redo(s);
  EXPECT_EQ(s.units(), after);
  EXPECT_FALSE(s.board().HaveRedo());
  // The attempt counts a redone pour as a pour again.
  EXPECT_EQ(s.board().Attempt().Moves(), 2);
  // Redone pours are on the undo list again, as if tapped.
  s.board().OnClickUndo();
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), (Units{{1, 2, 2}, {2}, {}, {1}, {4, 5}}));
  EXPECT_FALSE(s.board().HaveUndo());
}

TEST(Redo, GoesThroughThePourAsATapDoes) {
  BoardSession s({{1, 2}, {}, {}, {4, 5}, {}});
  s.pour(0, 1);
  s.board().OnClickUndo();
  s.tap_bottle(2);
  s.h().frames(12);
  s.one_shots();
  s.board().OnClickRedo();
  // The pour runs over frames, taps wait for it, and the bottle lifted meanwhile goes down.
  EXPECT_TRUE(s.board()._IsTra);
  EXPECT_FALSE(s.bottle(2).IsPen());
  s.board().OnClickUndo();
  s.board().OnClickRedo();
  s.settle();
  EXPECT_EQ(s.units(), (Units{{1}, {2}, {}, {4, 5}}));
  EXPECT_FALSE(s.board().HaveRedo());
  EXPECT_TRUE(s.board().HaveUndo());
}

TEST(Redo, ANewPourClearsTheRedoList) {
  BoardSession s({{1, 2}, {}, {}, {4, 5}, {}});
  s.pour(0, 1);
  s.board().OnClickUndo();
  s.pour(0, 2);
  EXPECT_FALSE(s.board().HaveRedo());
  s.board().OnClickRedo();
  s.settle();
  EXPECT_EQ(s.units(), (Units{{1}, {}, {2}, {4, 5}}));
}

TEST(Redo, DoesNothingOnAFreshBoardOrAfterTheWin) {
  BoardSession s({{1}, {1}, {}});
  EXPECT_FALSE(s.board().HaveRedo());
  s.board().OnClickRedo();
  EXPECT_FALSE(s.board()._IsTra);
  s.pour(0, 1);
  ASSERT_EQ(s.board().CurrentState(), Level_Manager::State::Over);
  s.board().OnClickUndo();
  s.board().OnClickRedo();
  EXPECT_FALSE(s.board()._IsTra);
  EXPECT_EQ(s.units(), (Units{{}, {1, 1}}));
}

}  // namespace
