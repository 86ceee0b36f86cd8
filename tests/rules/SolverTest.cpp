#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>

#include "rules/Solver.h"
#include "tests/rules/Replay.h"

using rules::Board;
using rules::Column;
using rules::Move;
using rules::Solver;
using rules::SolverOptions;
using rules::SolveStatus;
using rules_test::replay;

namespace {

// Shortest solution length by a plain breadth-first search over whole boards, with no
// symmetry or pruning: the reference the solver's shortcuts are checked against. -1 when
// no sequence of pours wins.
int reference_length(const Board& start) {
  std::map<std::vector<Column>, int> depth{{start.columns(), 0}};
  std::deque<Board> queue{start};
  while (!queue.empty()) {
    const Board board = queue.front();
    queue.pop_front();
    const int d = depth[board.columns()];
    if (board.is_won()) return d;
    for (const Move& move : board.legal_moves()) {
      Board next = board;
      next.pour(move);
      if (depth.emplace(next.columns(), d + 1).second) queue.push_back(std::move(next));
    }
  }
  return -1;
}

// A small board with colours of any number of units, also more than a bottle holds.
Board random_board(std::mt19937& random) {
  const int capacity = 2 + static_cast<int>(random() % 3);
  const int bottles = 3 + static_cast<int>(random() % 3);
  const int colours = 2 + static_cast<int>(random() % 2);
  std::vector<Column> columns(bottles);
  for (int colour = 0; colour < colours; ++colour) {
    const int units = 1 + static_cast<int>(random() % (capacity + 1));
    for (int u = 0; u < units; ++u) {
      for (int tries = 0; tries < bottles; ++tries) {
        Column& column = columns[random() % bottles];
        if (static_cast<int>(column.size()) < capacity) {
          column.push_back(colour);
          break;
        }
      }
    }
  }
  return Board(columns, capacity);
}

// A small board as the game deals them: every colour fills one bottle, its units shuffled
// over the full bottles, then one or two empty ones.
Board dealt_board(std::mt19937& random) {
  const int capacity = 2 + static_cast<int>(random() % 3);
  const int colours = 2 + static_cast<int>(random() % (capacity == 4 ? 2 : 3));
  std::vector<int> units;
  for (int colour = 0; colour < colours; ++colour) units.insert(units.end(), capacity, colour);
  std::shuffle(units.begin(), units.end(), random);
  std::vector<Column> columns;
  for (std::size_t b = 0; b < units.size(); b += capacity) {
    columns.emplace_back(units.begin() + b, units.begin() + b + capacity);
  }
  columns.insert(columns.end(), 1 + random() % 2, Column{});
  return Board(columns, capacity);
}

}  // namespace

TEST(Solver, HandMadePositions) {
  struct Case {
    const char* name;
    Board board;
    SolveStatus status;
    int moves;
  };
  const Case cases[] = {
      {"already won", Board({{0, 0}, {1}, {}}), SolveStatus::Solved, 0},
      {"one move", Board({{0, 0, 1}, {1, 1, 1}, {}}), SolveStatus::Solved, 1},
      {"no pour is allowed", Board({{0, 1}, {1, 0}}, 2), SolveStatus::Unsolvable, 0},
      {"a colour with more units than a bottle holds", Board({{0, 0, 0}, {0, 0}, {}}),
       SolveStatus::Unsolvable, 0},
      {"needs the empty bottle, listed first", Board({{}, {0, 1, 0, 1}, {1, 0, 1, 0}}),
       SolveStatus::Solved, 7},
  };
  for (const Case& c : cases) {
    const rules::SolveResult result = Solver().solve(c.board);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(static_cast<int>(result.moves.size()), c.moves) << c.name;
    EXPECT_TRUE(replay(c.board, result.moves).is_won() || !result.solved()) << c.name;
  }
}

TEST(Solver, MatchesAPlainSearchOnRandomSmallBoards) {
  using Maker = Board (*)(std::mt19937&);
  for (const Maker make : {Maker{random_board}, Maker{dealt_board}}) {
    int winnable = 0;
    int unwinnable = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
      std::mt19937 random(seed);
      const Board board = make(random);
      const int expected = reference_length(board);
      const rules::SolveResult result = Solver().solve(board);
      const rules::SolveResult quick = Solver({.quick = true, .max_states = 100'000}).solve(board);
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + rules::describe(board));
      const SolveStatus status = expected >= 0 ? SolveStatus::Solved : SolveStatus::Unsolvable;
      ASSERT_EQ(result.status, status);
      ASSERT_EQ(quick.status, status);
      if (!result.solved()) {
        ++unwinnable;
        continue;
      }
      ++winnable;
      EXPECT_TRUE(result.proven_fewest);
      EXPECT_EQ(static_cast<int>(result.moves.size()), expected);
      EXPECT_TRUE(replay(board, result.moves).is_won());

      // A quick answer is never worse than the full one, nor does it take more states.
      EXPECT_EQ(quick.pours(), result.pours());
      EXPECT_TRUE(quick.proven_fewest);
      EXPECT_LE(quick.states, result.states);
      EXPECT_TRUE(replay(board, quick.moves).is_won());
    }
    // Both answers are checked, not just the common one.
    EXPECT_GT(winnable, 0);
    EXPECT_GT(unwinnable, 0);
  }
}

TEST(Solver, GivesUpAtItsBudget) {
  const Board board({{0, 1, 2, 3},
                     {4, 5, 6, 7},
                     {3, 2, 1, 0},
                     {7, 6, 5, 4},
                     {1, 3, 5, 7},
                     {0, 2, 4, 6},
                     {6, 4, 2, 0},
                     {7, 5, 3, 1},
                     {},
                     {}});
  const rules::SolveResult result = Solver({.max_states = 50}).solve(board);
  EXPECT_EQ(result.status, SolveStatus::OutOfBudget);
  EXPECT_TRUE(result.moves.empty());
  EXPECT_GE(result.states, 50u);
}

// The solved board of `colours` full bottles with ids from `first_id`, `exchanges` single
// units swapped between bottles, and two empty bottles.
Board scrambled_board(int colours, int exchanges, int first_id, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Column> columns;
  for (int k = 0; k < colours; ++k) columns.push_back(Column(4, first_id + k));
  for (int done = 0; done < exchanges;) {
    int& x = columns[random() % columns.size()][random() % 4];
    int& y = columns[random() % columns.size()][random() % 4];
    if (x == y) continue;
    std::swap(x, y);
    ++done;
  }
  columns.insert(columns.end(), 2, Column{});
  return Board(columns);
}

// Big boards, the size of the hardest levels and beyond, with colour ids that need every
// bit of a unit's byte.
TEST(Solver, SolvesBigBoardsWithLargeColourIds) {
  struct Case {
    int colours;
    int first_id;
  };
  for (const Case c : {Case{12, 0}, Case{20, 0}, Case{16, 239}}) {
    const Board board = scrambled_board(c.colours, c.colours, c.first_id, c.colours);
    SCOPED_TRACE(rules::describe(board));
    const rules::SolveResult result = Solver().solve(board);
    ASSERT_TRUE(result.solved());
    EXPECT_TRUE(result.proven_fewest);
    EXPECT_TRUE(replay(board, result.moves).is_won());
    EXPECT_GT(result.peak_bytes, 0u);
  }
}

// Each limit alone stops a search that would otherwise meet a few hundred thousand states.
TEST(Solver, GivesUpAtItsTimeMemoryOrCancelLimit) {
  const Board board = scrambled_board(22, 88, 0, 3);
  const std::atomic<bool> cancelled{true};
  struct Case {
    const char* name;
    SolverOptions options;
  };
  const Case cases[] = {
      {"time", {.max_states = 100'000'000, .time_budget = std::chrono::milliseconds(1)}},
      {"memory", {.max_states = 100'000'000, .max_bytes = 256 << 10}},
      {"cancel", {.max_states = 100'000'000, .cancel = &cancelled}},
  };
  for (const Case& c : cases) {
    for (const bool quick : {false, true}) {
      SolverOptions options = c.options;
      options.quick = quick;
      const rules::SolveResult result = Solver(options).solve(board);
      SCOPED_TRACE(std::string(c.name) + (quick ? ", quick" : ""));
      EXPECT_EQ(result.status, SolveStatus::OutOfBudget);
      EXPECT_TRUE(result.moves.empty());
      EXPECT_LE(result.peak_bytes, options.max_bytes);
    }
  }
}

// On boards too big for the plain reference, the quick line wins, is the fewest and costs
// no more states than the full search.
TEST(Solver, QuickLinesOnBigBoardsAreTheFewestAtNoMoreCost) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    const Board board = scrambled_board(14, 28, 0, seed);
    SCOPED_TRACE(rules::describe(board));
    const rules::SolveResult fewest = Solver().solve(board);
    const rules::SolveResult quick = Solver({.quick = true}).solve(board);
    ASSERT_TRUE(fewest.solved() && quick.solved());
    EXPECT_TRUE(quick.proven_fewest);
    EXPECT_TRUE(replay(board, quick.moves).is_won());
    EXPECT_EQ(quick.pours(), fewest.pours());
    EXPECT_LE(quick.states, fewest.states);
  }
}

// The pours name the bottles of the board as it was given, whatever order the search
// keeps them in; a board with its bottles in another order is the same puzzle.
TEST(Solver, MovesNameTheGivenBottlesInAnyOrder) {
  const Board board({{0, 1, 2, 0}, {2, 1, 0, 1}, {}, {1, 2, 0, 2}, {}});
  const Board permuted({{}, {1, 2, 0, 2}, {0, 1, 2, 0}, {}, {2, 1, 0, 1}});
  const rules::SolveResult a = Solver().solve(board);
  const rules::SolveResult b = Solver().solve(permuted);
  ASSERT_TRUE(a.solved() && b.solved());
  EXPECT_EQ(a.pours(), b.pours());
  EXPECT_EQ(a.states, b.states);
  EXPECT_TRUE(replay(board, a.moves).is_won());
  EXPECT_TRUE(replay(permuted, b.moves).is_won());
}

TEST(Solver, RejectsBoardsItCannotPack) {
  EXPECT_THROW(Solver().solve(Board(std::vector<Column>{{0}, {}}, 9)), std::invalid_argument);
  EXPECT_THROW(Solver().solve(Board(std::vector<Column>{{255}, {}})), std::invalid_argument);
}

// A colour in top bands, some bottles of it alone and one covering others, can be gathered
// first. These boards win only if it is not: all of the colour fits on the units it covers
// (the best line parks it there to free a bottle), or two bottles cover others with it.
TEST(Solver, GathersAColourFirstOnlyWhereThatCannotLoseTheWin) {
  struct Case {
    const char* name;
    Board board;
    int fewest;
  };
  const Case cases[] = {
      {"parks the colour on the one unit it covers", Board({{0, 1}, {1}, {0, 0, 2}, {0, 2, 2, 2}}),
       6},
      {"parks it where another colour waits below", Board({{0, 2}, {1}, {0, 2}, {0, 1, 2}}, 3), 7},
      {"the trap a few pours in", Board({{2}, {1, 1, 1}, {1, 3, 3}, {0, 2, 2, 3}}), 5},
      {"two bottles cover others with the colour",
       Board({{0, 1, 1}, {2, 3}, {0, 1}, {3}, {0, 3}}, 3), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(reference_length(c.board), c.fewest);
    const rules::SolveResult result = Solver().solve(c.board);
    ASSERT_TRUE(result.solved());
    EXPECT_EQ(result.pours(), c.fewest);
    EXPECT_TRUE(replay(c.board, result.moves).is_won());
  }
}

// Colours short of a full bottle, in top bands and bottles of their own more often than
// the dealt boards have them: the rule that gathers a colour first agrees with the plain
// search on what wins and in how few pours.
TEST(Solver, GatheringAColourFirstAgreesWithAPlainSearch) {
  int gathered = 0;
  for (unsigned seed = 1; seed <= 600; ++seed) {
    std::mt19937 random(seed);
    const int capacity = 3 + static_cast<int>(random() % 2);
    const int bottles = 4 + static_cast<int>(random() % 3);
    const int colours = 3 + static_cast<int>(random() % 2);
    std::vector<Column> columns(bottles);
    for (int colour = 0; colour < colours; ++colour) {
      const int units = 1 + static_cast<int>(random() % capacity);
      for (int u = 0; u < units; ++u) {
        Column& column = columns[random() % bottles];
        if (static_cast<int>(column.size()) < capacity) column.push_back(colour);
      }
    }
    const Board board(columns, capacity);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + rules::describe(board));
    const int expected = reference_length(board);
    const rules::SolveResult result = Solver().solve(board);
    ASSERT_EQ(result.status, expected >= 0 ? SolveStatus::Solved : SolveStatus::Unsolvable);
    if (!result.solved()) continue;
    ++gathered;
    EXPECT_EQ(result.pours(), expected);
    EXPECT_TRUE(replay(board, result.moves).is_won());
  }
  EXPECT_GT(gathered, 0);
}
