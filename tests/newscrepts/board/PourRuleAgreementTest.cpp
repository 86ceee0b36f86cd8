// The board the player taps and the rules layer's board must agree: a board laid out in the
// game reads back as itself, and every pour tapped on it, allowed or refused, leaves what
// rules::Board::pour says it should.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "components/board/BoardConverter.h"
#include "content/Palette.h"
#include "content/scenes/BoardLook.h"
#include "newscrepts/PourDecision.h"
#include "rules/Board.h"
#include "tests/newscrepts/board/BoardSession.h"
#include "tests/newscrepts/board/RandomBoard.h"

namespace rules {
// Failure messages show the columns.
static void PrintTo(const Board& board, std::ostream* out) { *out << describe(board); }
}  // namespace rules

namespace {

using board_test::BoardSession;
using board_test::random_board;
using board_test::random_move;
using components::BoardConverter;

// Boards here are built with the game's own bottle size, because BoardConverter::ToLevel refuses a
// board of another capacity, as the last test shows with 3.
constexpr int kCapacity = content::BoardLook::kCapacity;
// Larger frames than a phone's keep many pours quick; every stage still takes frames.
constexpr board_test::Setup kQuick{.frame_seconds = 1.0f / 20.0f};

// Why the rules refuse a pour, or "allowed".
std::string kind_of(const rules::Board& board, rules::Move m) {
  // Both ends of the move must be valid column indices, since nothing here checks them.
  const rules::Column& from = board.columns()[static_cast<std::size_t>(m.from)];
  const rules::Column& to = board.columns()[static_cast<std::size_t>(m.to)];
  // The order of the checks decides the name when several reasons hold: an empty bottle tapped
  // onto itself counts as "same bottle", and a full target of another colour as "full target". The
  // empty source must also be ruled out before back() is called on it below.
  if (m.from == m.to) return "same bottle";
  if (from.empty()) return "empty source";
  if (static_cast<int>(to.size()) == board.capacity()) return "full target";
  if (!to.empty() && to.back() != from.back()) return "different top colour";
  return "allowed";
}

// Holds no value while the board can't be read as whole units at rest, so the tests use it both to
// compare boards and to detect movement.
std::optional<rules::Board> read(BoardSession& s) { return BoardConverter::FromGame(s.board()); }

// Puts down whatever is lifted and waits until every bottle stands still again.
void come_to_rest(BoardSession& s) {
  // A tap on a lifted bottle puts it down, so only those are tapped; tapping a standing one would
  // lift it.
  for (std::size_t k = 0; k < s.board().Holders().size(); ++k)
    if (s.board().Holders()[k]->IsPen()) s.tap_bottle(static_cast<int>(k));
  // Gives up quietly after 60 frames, 3 seconds at kQuick's step; a board still moving then shows
  // up in the caller's comparison, where an empty reading equals no board.
  for (int frame = 0; frame < 60 && !read(s); ++frame) s.h().frames(1);
}

TEST(PourRuleAgreement, RandomPoursTappedInTheGameEndWhereTheRulesSay) {
  // These two empty bottles only get the session going; start_level replaces them for each seed.
  BoardSession s(board_test::Units{{}, {}}, kQuick);
  std::map<std::string, int> kinds;
  int pours = 0;
  // The total is checked only between boards, so the last board may carry the count past 160.
  for (unsigned seed = 1; pours < 160; ++seed) {
    // Each board and its moves come from one generator seeded by the loop counter, so the seed in
    // a failure message is enough to replay them.
    std::mt19937 rng(seed);
    rules::Board expected = random_board(rng);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + rules::describe(expected));
    s.start_level(BoardConverter::ToLevel(expected, {}, Palette::Count()));
    ASSERT_EQ(read(s), expected) << "the board laid out reads back as another";

    const auto playing = [&s] { return s.board().CurrentState() == Level_Manager::State::Playing; };
    for (int step = 0; step < 8 && playing(); ++step, ++pours) {
      const rules::Move m = random_move(rng, expected);
      const std::string kind = kind_of(expected, m);
      SCOPED_TRACE("pour " + std::to_string(m.from) + " -> " + std::to_string(m.to) + " (" + kind +
                   ") on " + rules::describe(expected));
      ++kinds[kind];
      // Taken before expected.pour, which may empty the source: {1} poured onto {1} leaves
      // nothing, although the bottle in the game did lift.
      const bool lifts = !expected.columns()[static_cast<std::size_t>(m.from)].empty();
      const bool allowed = expected.can_pour(m);
      // Ties kind_of to the rules themselves, so the tally of kinds at the end can be relied on.
      EXPECT_EQ(allowed, kind == "allowed");
      if (allowed) expected.pour(m);

      // An empty source doesn't lift, so the second tap may lift the target instead; come_to_rest
      // puts it down before the boards are compared.
      s.tap_bottle(m.from);
      if (lifts) {
        EXPECT_FALSE(read(s)) << "read while the bottle is being lifted";
      }
      s.tap_bottle(m.to);
      // The flag is compared before any frame runs, so the tap itself must decide whether to pour.
      // The assertion stops the test here, because later steps would start from different boards.
      ASSERT_EQ(s.board()._IsTra, allowed) << "the game and the rules disagree on whether it pours";
      for (int frame = 0; frame < 200 && s.board()._IsTra; ++frame) {
        EXPECT_FALSE(read(s)) << "read while a pour runs";
        s.h().frames(1);
      }
      ASSERT_FALSE(s.board()._IsTra) << "a pour never ended";
      come_to_rest(s);
      ASSERT_EQ(read(s), expected);
      // Only a pour that moves liquid may end the level; a refused tap must leave it playing even
      // if the board already counts as won.
      EXPECT_EQ(!playing(), allowed && expected.is_won())
          << "the game and the rules disagree on the win";
    }
    // The extra bottle, once placed, reads back as the last column.
    if (playing()) {
      s.board().addbottle();
      s.h().frames(1);
      // The level was built with an empty extra column, so the expected board gains one empty
      // column at its end.
      std::vector<rules::Column> with_extra = expected.columns();
      with_extra.emplace_back();
      EXPECT_EQ(read(s), rules::Board(with_extra, kCapacity));
    }
  }
  // Indexing the map gives 0 for a kind that never came up, so a missing kind fails here too
  // instead of going unnoticed.
  for (const char* kind :
       {"allowed", "same bottle", "empty source", "full target", "different top colour"})
    EXPECT_GE(kinds[kind], 5) << "too few pours of the kind " << kind;
}

TEST(PourRuleAgreement, TheExtraBottlesColumnIsLaidOutAndReadBackWhenItIsPlaced) {
  const rules::Board board({{1, 2}, {2, 2, 2}, {}}, kCapacity);
  BoardSession s(board_test::Units{{}, {}}, kQuick);
  // The extra bottle's liquid travels with the level but stays out of the reading until addbottle
  // places it.
  s.start_level(BoardConverter::ToLevel(board, {1, 1, 1}, Palette::Count(), 7));
  EXPECT_EQ(s.board().Level().no, 7);
  EXPECT_EQ(read(s), board);
  s.board().addbottle();
  s.h().frames(1);
  EXPECT_EQ(read(s), rules::Board({{1, 2}, {2, 2, 2}, {}, {1, 1, 1}}, kCapacity));
  // A pour into the extra bottle, tapped as any other.
  s.tap_bottle(0);
  // Colour 2 is on top of bottle 0 and colour 1 on top of the extra bottle, so this pour is
  // refused although there is room for one unit.
  s.tap_bottle(3);
  s.settle();
  EXPECT_EQ(read(s), rules::Board({{1, 2}, {2, 2, 2}, {}, {1, 1, 1}}, kCapacity)) << "tops differ";
  // The refused pour may leave a bottle lifted, and the next tap on bottle 0 would then put it
  // down instead of starting a pour.
  come_to_rest(s);
  s.tap_bottle(0);
  s.tap_bottle(1);
  s.settle();
  EXPECT_EQ(read(s), rules::Board({{1}, {2, 2, 2, 2}, {}, {1, 1, 1}}, kCapacity));
  s.tap_bottle(0);
  s.tap_bottle(3);
  s.settle();
  EXPECT_EQ(read(s), rules::Board({{}, {2, 2, 2, 2}, {}, {1, 1, 1, 1}}, kCapacity));
}

TEST(PourRuleAgreement, NoBoardIsReadWhileLiquidMovesOrAnyBottleIsOffItsPlace) {
  // A pour run on the bottles themselves, past the board's own flag: the pouring bottle's
  // flight and turn, and the bands' heights, refuse the reading on their own.
  BoardSession s({{1, 1, 1}, {1}, {}}, kQuick);
  // The session's last column is the extra bottle, not yet placed, so the boards expected here
  // have two columns.
  const rules::Board before({{1, 1, 1}, {1}}, kCapacity);
  const rules::Board after({{}, {1, 1, 1, 1}}, kCapacity);
  Bottle_Holder& from = s.bottle(0);
  from.run(from.MATLiquid(engine::make_ref(s.bottle(1)), nullptr));
  // Before the bottle has left its place the board is still the one before the pour.
  int refused = 0;
  bool poured = false;
  // The readings must pass through three stages in order: the board before, refusals, the board
  // after. Reading ahead of each frame lets the first pass see the untouched board.
  for (int frame = 0; frame < 60; ++frame) {
    const std::optional<rules::Board> seen = read(s);
    s.h().frames(1);
    if (!seen) {
      ++refused;
      EXPECT_FALSE(poured) << "frame " << frame << ": refused after the pour had ended";
    } else if (*seen == after) {
      poured = true;
    } else {
      EXPECT_EQ(*seen, before) << "frame " << frame;
      EXPECT_EQ(refused, 0) << "frame " << frame << ": read the board before the pour mid-pour";
    }
  }
  EXPECT_TRUE(poured);
  // More than 10 refusals at 20 frames a second means the board stayed unreadable for over half a
  // second, so the refusal covers the pour and not just a single frame of it.
  EXPECT_GT(refused, 10);

  struct Case {
    const char* what;
    float height;
  };
  for (const Case c : {Case{"a band between whole units", 1.5f}, Case{"a band just begun", 0.0f},
                       Case{"a band nearly settled", 3.99f}}) {
    BoardSession t({{2, 2}, {}, {}}, kQuick);
    // Only the height changes and the bottle stays in its place, so the height alone must cause
    // the refusal. At 3.99 it also shows that nearly whole isn't accepted as 4.
    t.bottle(0).TopLiquid()->_Value(c.height);
    EXPECT_FALSE(read(t)) << c.what;
  }
}

TEST(PourRuleAgreement, BandsBetweenWholeUnitsAreReadAsFullAndToppedAsTheyLook) {
  // Heights set by hand: the game itself only leaves whole bands behind.
  struct Case {
    const char* what;
    // Bands run from bottom to top, each a colour id and a height.
    std::vector<LiquidData> from, to;
    // Whole units the rules would move; zero means the pour is refused.
    int units;
    // Liquid height that really moves, which can differ from units when the bands aren't whole.
    float amount;
  };
  // In the fifth row the source band of 2.75 gives up 1.75: that leaves exactly 1 unit behind and
  // brings the target from 2.25 to 4. The thin band of 0.25 counts as one unit, yet only 0.25
  // moves.
  const Case cases[] = {
      {"a total of 3 in two halves has room", {{2, 1}}, {{1, 1.5f}, {2, 1.5f}}, 1, 1},
      {"a total of 3.5 is full", {{2, 1}}, {{1, 1}, {2, 2.5f}}, 0, 0},
      {"a thin top band still tops its bottle", {{2, 1}, {5, 0.25f}}, {{2, 1}}, 0, 0},
      {"a thin band pours whole", {{2, 1}, {5, 0.25f}}, {{5, 1}}, 1, 0.25f},
      {"the pouring band keeps whole units", {{1, 1}, {2, 2.75f}}, {{2, 2.25f}}, 2, 1.75f},
      {"the band goes whole when the rules take all it reads as", {{1, 1}, {2, 1.5f}}, {}, 1, 1.5f},
  };
  for (const Case& c : cases) {
    board_test::Units columns(3);
    // One unit per band is enough to create it, as neighbouring bands in the table differ in
    // colour and so stay separate; the real heights are set afterwards.
    for (const LiquidData& band : c.from) columns[0].push_back(band.groupId);
    for (const LiquidData& band : c.to) columns[1].push_back(band.groupId);
    BoardSession s(columns, kQuick);
    for (int k : {0, 1})
      for (std::size_t b = 0; b < s.bottle(k).Liquids().size(); ++b)
        s.bottle(k).Liquids()[b]->_Value((k == 0 ? c.from : c.to)[b].value);
    const PourDecision d = PourDecision::Of(s.bottle(0), s.bottle(1));
    EXPECT_EQ(d.units, c.units) << c.what;
    EXPECT_EQ(d.amount, c.amount) << c.what;
    // Fullness as the bottle itself counts it.
    if (!c.to.empty() && c.to.back().groupId == c.from.back().groupId) {
      // Compared only when the top colours match, because otherwise the colour forbids the pour
      // whatever the room.
      EXPECT_EQ(d.allowed(), !s.bottle(1).IsFull()) << c.what;
    }
  }
}

TEST(PourRuleAgreement, ALevelTheGameCannotLayOutIsRefusedNamingTheFault) {
  struct Case {
    rules::Board board;
    rules::Column extra;
    // Text the error message must contain, so that the right fault is reported and not merely some
    // fault.
    const char* names;
  };
  // Columns are numbered from 1 in the messages, and the extra bottle's follows the board's own
  // two as column 3. Palette::Count() is the first id past the last valid one.
  const Case cases[] = {
      {rules::Board({{1}, {}}, 3), {}, "hold 3 units"},
      {rules::Board({{1}, {0, Palette::Count()}}, kCapacity),
       {},
       "column 2 holds the colour id 12"},
      {rules::Board({{1}, {}}, kCapacity),
       {1, 1, 1, 1, 1},
       "column 3 (the extra bottle's) holds 5 units"},
  };
  for (const Case& c : cases) {
    try {
      BoardConverter::ToLevel(c.board, c.extra, Palette::Count());
      ADD_FAILURE() << "no error for " << c.names;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

}  // namespace
