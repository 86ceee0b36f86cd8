// What the hint says about a board, held against the solver.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "components/board/AdviceWorker.h"
#include "components/board/Adviser.h"
#include "newscrepts/Res_Manager.h"
#include "rules/Solver.h"
#include "tests/newscrepts/board/BoardSession.h"
#include "tests/newscrepts/board/RandomBoard.h"

namespace {

using components::Advice;
using components::Adviser;
using rules::Board;

// A board of full bottles, one of them empty, that two particular pours lead into a dead
// end: the first leaves no win, the second none either.
const Board kStart({{2, 2, 1, 3}, {2, 3, 3, 2}, {1, 1, 1, 3}, {}}, 4);
Board after(Board board, std::initializer_list<rules::Move> moves) {
  for (const rules::Move m : moves) board.pour(m);
  return board;
}

TEST(Adviser, SaysWhatIsLeftOnBoardsMadeByHand) {
  const Board one = after(kStart, {{1, 3}});
  const Board two = after(one, {{0, 1}});
  struct Case {
    const char* name;
    Board now;
    std::vector<Board> history;
    Advice::Kind kind;
    int undo;
  };
  const Case cases[] = {
      {"won", Board({{1, 1}, {2}, {}}, 4), {}, Advice::Kind::Won, -1},
      {"one pour into a dead end", one, {kStart}, Advice::Kind::DeadEnd, 1},
      {"two pours into a dead end", two, {one, kStart}, Advice::Kind::DeadEnd, 2},
      // Full bottles with different tops and no room: nothing can be poured at all.
      {"stuck from the start", Board({{1, 2}, {2, 1}}, 2), {}, Advice::Kind::DeadEnd, -1},
      {"a history that never could be won",
       Board({{1, 2}, {2, 1}}, 2),
       {Board({{1, 2}, {2, 1}}, 2)},
       Advice::Kind::DeadEnd,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Advice advice = Adviser().advise(c.now, c.history);
    EXPECT_EQ(advice.kind, c.kind);
    EXPECT_EQ(advice.undo, c.undo);
  }
}

TEST(Adviser, NeverGuessesWhenTheSearchGivesUp) {
  rules::SolverOptions tiny;
  tiny.max_states = 2;
  EXPECT_EQ(Adviser(tiny).advise(kStart, {}).kind, Advice::Kind::Unknown);
  // Nor does it count undos past a board it could not settle.
  const Board one = after(kStart, {{1, 3}});
  Adviser proven;
  ASSERT_EQ(proven.advise(one, {}).kind, Advice::Kind::DeadEnd);
  EXPECT_EQ(Adviser(tiny).advise(one, {kStart}).kind, Advice::Kind::Unknown);
}

TEST(Adviser, AnswersFromWhatItLearnedAsOnAFreshSearch) {
  // Following the hints, then going back, gives the same pours a fresh adviser would.
  Adviser remembering;
  Board board = kStart;
  std::vector<Board> seen{board};
  for (Advice a = remembering.advise(board, {}); a.kind == Advice::Kind::Pour;
       a = remembering.advise(board, {})) {
    board.pour(a.pour);
    seen.push_back(board);
  }
  EXPECT_TRUE(board.is_won());
  for (const Board& b : seen) EXPECT_EQ(remembering.advise(b, {}), Adviser().advise(b, {}));
  // A dead end it has seen before is still one, with the same count.
  const Board one = after(kStart, {{1, 3}});
  EXPECT_EQ(remembering.advise(one, {kStart}).undo, 1);
  EXPECT_EQ(remembering.advise(one, {kStart}).undo, 1);
}

TEST(AdviceWorker, AnswersTheNewestQuestionOnlyAndStopsWhenGone) {
  using namespace std::chrono_literals;
  components::AdviceWorker worker;
  const Board one = after(kStart, {{1, 3}});
  const std::uint64_t first = worker.ask({kStart, {}});
  const std::uint64_t second = worker.ask({one, {kStart}});
  EXPECT_FALSE(worker.answer(first, 0ms).has_value()) << "a replaced question has no answer";
  const std::optional<Advice> answer = worker.answer(second, 10s);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->kind, Advice::Kind::DeadEnd);
  EXPECT_EQ(answer->undo, 1);
  // A board too big to settle quickly is given up when the worker goes.
  const Board big = Board::from_level({{1, 2, 3, 4},
                                       {5, 6, 7, 8},
                                       {9, 10, 11, 12},
                                       {13, 14, 15, 16},
                                       {4, 3, 2, 1},
                                       {8, 7, 6, 5},
                                       {12, 11, 10, 9},
                                       {16, 15, 14, 13},
                                       {},
                                       {},
                                       {}});
  components::AdviceWorker busy;
  busy.ask({big, {}});
}

rules::LevelMap columns_of(const Level& level) {
  rules::LevelMap map;
  for (const LevelColumn& column : *level.map) map.emplace_back(column.begin(), column.end());
  return map;
}

int fewest(const Board& board) {
  const rules::SolveResult r = rules::Solver().solve(board);
  EXPECT_NE(r.status, rules::SolveStatus::OutOfBudget) << rules::describe(board);
  return r.solved() ? r.pours() : -1;
}

TEST(Adviser, AHintIsALegalFirstPourOfAShortestLineOnBoardsReachedInShippedLevels) {
  board_test::BoardSession session(GameMode::Easy, 1);
  std::mt19937 rng(11);
  for (const GameMode mode : AllGameModes) {
    const auto& levels = Res_Manager::GetLevels(mode);
    for (std::size_t no = 0; no < levels.size(); no += 4) {
      Board board = Board::from_level(columns_of(levels[no]));
      // Random pours away from the start, some into dead ends.
      std::vector<Board> history;
      const int steps = board_test::pick(rng, 0, 14);
      for (int k = 0; k < steps && !board.legal_moves().empty(); ++k) {
        history.insert(history.begin(), board);
        board.pour(board_test::one_of(rng, board.legal_moves()));
      }
      SCOPED_TRACE(GameModeName(mode) + " " + std::to_string(no + 1) + ": " +
                   rules::describe(board));
      const Advice advice = Adviser().advise(board, history);
      const int before = fewest(board);
      switch (advice.kind) {
        case Advice::Kind::Pour: {
          ASSERT_TRUE(board.can_pour(advice.pour));
          Board next = board;
          next.pour(advice.pour);
          EXPECT_EQ(fewest(next), before - 1);
          break;
        }
        case Advice::Kind::DeadEnd: {
          EXPECT_EQ(before, -1);
          ASSERT_GE(advice.undo, 1);
          ASSERT_LE(advice.undo, static_cast<int>(history.size()));
          EXPECT_GE(fewest(history[static_cast<std::size_t>(advice.undo - 1)]), 0);
          for (int k = 0; k + 1 < advice.undo; ++k)
            EXPECT_EQ(fewest(history[static_cast<std::size_t>(k)]), -1);
          break;
        }
        case Advice::Kind::Won:
          EXPECT_TRUE(board.is_won());
          break;
        case Advice::Kind::Unknown:
          ADD_FAILURE() << "a shipped level's board went unanswered";
      }
    }
  }
}

}  // namespace
