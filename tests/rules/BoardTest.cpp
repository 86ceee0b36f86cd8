/*
 * Pins down the reference rules of the puzzle on small hand-written boards: how much a pour moves,
 * when it is refused, when a board is won and when two boards count as the same puzzle. Columns
 * are written from the bottom unit to the top one, and bottles hold four units unless a capacity
 * is passed. Tables of named cases keep each rule next to its exceptions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/Board.h"

using rules::Board;
using rules::Column;
using rules::Move;

// The amount is the smaller of the source's top run and the room in the target, and 0 if the top
// colours differ. In the partial case the run is 3 and the room is 4 - 2 = 2, so 2 units move.
// can_pour must agree with a positive amount.
TEST(Board, PourAmountFollowsThePourRule) {
  struct Case {
    const char* name;
    Column source;
    Column target;
    int expected;
  };
  const Case cases[] = {
      {"empty source", {}, {1}, 0},
      {"into an empty bottle, whole band", {0, 1, 1}, {}, 2},
      {"same top colour, room for all", {2, 1}, {0, 1}, 1},
      {"same top colour, partial", {0, 1, 1, 1}, {1, 1}, 2},
      {"same top colour, target full", {1}, {0, 0, 1, 1}, 0},
      {"different top colour", {0, 1}, {1, 0}, 0},
      {"only the top band moves", {1, 1, 0}, {}, 1},
  };
  for (const Case& c : cases) {
    const Board board({c.source, c.target});
    EXPECT_EQ(board.pour_amount({0, 1}), c.expected) << c.name;
    EXPECT_EQ(board.can_pour({0, 1}), c.expected > 0) << c.name;
  }
}

TEST(Board, RefusesPoursOutsideTheBoardOrIntoItself) {
  const Board board(std::vector<Column>{{0}, {}});
  EXPECT_EQ(board.pour_amount({0, 0}), 0);
  EXPECT_EQ(board.pour_amount({-1, 1}), 0);
  EXPECT_EQ(board.pour_amount({0, 2}), 0);
  // Bottle 1 is empty and has nothing to give, which leaves 0 to 1 as the one legal move.
  EXPECT_EQ(board.legal_moves(), (std::vector<Move>{{0, 1}}));
}

// Three units of colour 1 meet room for two, so one stays behind. After that bottle 0 still has 1
// on top and bottle 2 has 2, so the second pour must throw and leave the columns as they were.
TEST(Board, PourMovesUnitsAndAnIllegalPourChangesNothing) {
  Board board({{0, 1, 1, 1}, {2, 1}, {2}});
  EXPECT_EQ(board.pour({0, 1}), 2);
  EXPECT_EQ(board.columns(), (std::vector<Column>{{0, 1}, {2, 1, 1, 1}, {2}}));
  EXPECT_THROW(board.pour({0, 2}), std::invalid_argument);
  EXPECT_EQ(board.columns(), (std::vector<Column>{{0, 1}, {2, 1, 1, 1}, {2}}));
}

// A win needs one colour per bottle and one bottle per colour. Two half bottles of colour 0 fail
// the second part although each is a single band.
TEST(Board, WinRule) {
  struct Case {
    const char* name;
    std::vector<Column> columns;
    bool won;
  };
  const Case cases[] = {
      {"every colour in one bottle", {{0, 0, 0, 0}, {1, 1, 1, 1}}, true},
      {"empty bottles do not matter", {{}, {0, 0, 0, 0}, {}}, true},
      {"a single band need not be full", {{0, 0}, {1}}, true},
      {"a colour in two bottles", {{0, 0}, {0, 0}, {1, 1, 1, 1}}, false},
      {"a bottle with two bands", {{0, 0, 1, 1}, {}}, false},
      {"no bottles", {}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Board(c.columns).is_won(), c.won) << c.name;
}

TEST(Board, RejectsColumnsThatDoNotFitAndLevelsWithoutABottle) {
  EXPECT_THROW(Board({{0, 0, 0, 0, 0}}), std::invalid_argument);
  EXPECT_THROW(Board({{0, -1}}), std::invalid_argument);
  EXPECT_THROW(Board({{0}}, 0), std::invalid_argument);
  // The single column is taken as the extra bottle, which leaves no bottle for the board.
  EXPECT_THROW(Board::from_level({{}}), std::invalid_argument);
  // The last column is the extra bottle's and is not on the board.
  EXPECT_EQ(Board::from_level({{0, 1}, {1, 0}, {0}}).columns(),
            (std::vector<Column>{{0, 1}, {1, 0}}));
}

TEST(Board, BandsAndTopRun) {
  // Bands are runs, not distinct colours: 3,3 then 1 then 3 makes three, with colour 3 counted
  // twice.
  EXPECT_EQ(rules::band_count({3, 3, 1, 3}), 3);
  EXPECT_EQ(rules::band_count({}), 0);
  EXPECT_EQ(rules::top_run({3, 1, 1}), 2);
  EXPECT_EQ(rules::top_run({}), 0);
  EXPECT_EQ(rules::describe(Board({{0, 1}, {}})), "[0,1] []");
}

TEST(Board, CanonicalFormIgnoresTheOrderOfBottles) {
  const Board board({{0, 1}, {}, {1, 1, 0}, {0}, {}});
  const Board permuted({{}, {0}, {0, 1}, {}, {1, 1, 0}});
  EXPECT_NE(board, permuted);
  EXPECT_EQ(board.canonical(), permuted.canonical());
  EXPECT_EQ(board.canonical_hash(), permuted.canonical_hash());

  struct Case {
    const char* name;
    Board other;
  };
  const Case different[] = {
      {"a unit moved", Board({{0}, {}, {1, 1, 0}, {0, 1}, {1}})},
      {"units in another order", Board({{1, 0}, {}, {1, 1, 0}, {0}, {}})},
      {"another capacity", Board({{0, 1}, {}, {1, 1, 0}, {0}, {}}, 5)},
      {"one bottle fewer", Board({{0, 1}, {}, {1, 1, 0}, {0}})},
  };
  for (const Case& c : different) {
    EXPECT_NE(board.canonical(), c.other.canonical()) << c.name;
    // Unequal boards may share a hash in general, so this holds for these fixed boards and is no
    // promise for others.
    EXPECT_NE(board.canonical_hash(), c.other.canonical_hash()) << c.name;
  }
}
