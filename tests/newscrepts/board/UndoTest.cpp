// Taking pours back: the undo button and the board's reverse control.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "components/board/BoardConverter.h"
#include "content/Palette.h"
#include "tests/newscrepts/board/BoardSession.h"
#include "tests/newscrepts/board/RandomBoard.h"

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

// Every band's colour and height, the height as its bits: equal means restored exactly.
using Bits = std::vector<std::vector<std::pair<int, std::uint32_t>>>;

Bits bits(BoardSession& s) {
  Bits all;
  for (const auto& holder : s.board().Holders()) {
    all.emplace_back();
    for (const LiquidData& band : holder->Bands())
      all.back().emplace_back(band.groupId, std::bit_cast<std::uint32_t>(band.value));
  }
  return all;
}

// Sets the heights of bottle k's bands by hand.
void set_heights(BoardSession& s, int k, const std::vector<LiquidData>& bands) {
  for (std::size_t b = 0; b < bands.size(); ++b)
    s.bottle(k).Liquids().at(b)->_Value(bands[b].value);
}

// One unit of each band's colour, the extra bottle's column empty.
board_test::Units layout_of(const std::vector<std::vector<LiquidData>>& bottles) {
  board_test::Units columns;
  for (const auto& bands : bottles) {
    columns.emplace_back();
    for (const LiquidData& band : bands) columns.back().push_back(band.groupId);
  }
  columns.emplace_back();
  return columns;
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

TEST(Undo, PutsBackHeightsBetweenWholeUnitsToTheLastBit) {
  // A pour settles its two bands to whole heights; taking it back must not round them.
  struct Case {
    const char* what;
    std::vector<LiquidData> from, to;
  };
  const Case cases[] = {
      {"part of the band moves", {{1, 1}, {2, 2.75f}}, {{2, 2.25f}}},
      {"the band goes whole into an empty bottle", {{1, 0.6f}, {2, 1.5f}}, {}},
      {"into a thin top band", {{3, 1.9f}}, {{1, 1.1f}, {3, 0.3f}}},
      {"a thin band goes whole", {{4, 1}, {3, 0.1f}}, {{3, 0.7f}}},
  };
  for (const Case& c : cases) {
    // A third bottle between whole units takes no part and must keep its bits too.
    const std::vector<LiquidData> aside{{6, 1.75f}, {7, 0.45f}};
    BoardSession s(layout_of({c.from, c.to, aside}));
    set_heights(s, 0, c.from);
    set_heights(s, 1, c.to);
    set_heights(s, 2, aside);
    const Bits before = bits(s);
    s.pour(0, 1);
    ASSERT_TRUE(s.board().HaveUndo()) << c.what;
    ASSERT_NE(bits(s), before) << c.what;
    s.board().OnClickUndo();
    EXPECT_EQ(bits(s), before) << c.what;
  }
}

TEST(Undo, TakesBackTheLastRecordedPourBesideOneCutShort) {
  // The bottle of two bands keeps the board from being won.
  BoardSession s({{1, 2, 2}, {2}, {3, 3}, {}, {4, 5}, {}});
  s.pour(0, 1);
  // A pour run on the bottles alone and stopped while its liquid moves: the board never
  // records it, and its bands stay where it left them.
  Bottle_Holder& from = s.bottle(2);
  const engine::RoutineId cut = from.run(from.MATLiquid(engine::make_ref(s.bottle(3)), nullptr));
  const auto between = [&from] {
    const float v = from.TopLiquid()->_Value();
    return v != std::round(v);
  };
  for (int frame = 0; frame < 60 && !between(); ++frame) s.h().frames(1);
  from.stop(cut);
  ASSERT_TRUE(between());
  const Bits cutShort = bits(s);

  s.board().OnClickUndo();
  const Bits after = bits(s);
  EXPECT_EQ(after[2], cutShort[2]);
  EXPECT_EQ(after[3], cutShort[3]);
  EXPECT_EQ(board_test::units_of(s.bottle(0)), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(board_test::units_of(s.bottle(1)), (std::vector<int>{2}));
  EXPECT_FALSE(s.board().HaveUndo());
}

TEST(Undo, RandomPoursAndUndosReturnToTheExactStart) {
  constexpr board_test::Setup kQuick{.frame_seconds = 1.0f / 20.0f};
  BoardSession s(board_test::Units{{}, {}}, kQuick);
  const auto rest = [&s] {
    for (std::size_t k = 0; k < s.board().Holders().size(); ++k)
      if (s.board().Holders()[k]->IsPen()) s.tap_bottle(static_cast<int>(k));
    for (int frame = 0; frame < 200 && s.board()._IsTra; ++frame) s.h().frames(1);
    s.h().seconds(0.5f);
  };
  for (unsigned seed = 1; seed <= 16; ++seed) {
    std::mt19937 rng(seed);
    const rules::Board board = board_test::random_board(rng);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + rules::describe(board));
    s.start_level(components::BoardConverter::ToLevel(board, {}, Palette::Count()));
    // Every other board starts with heights between whole units.
    if (seed % 2 == 0)
      for (const auto& holder : s.board().Holders())
        for (const auto& band : holder->Liquids())
          band->_Value(band->_Value() + static_cast<float>(board_test::pick(rng, -2, 2)) * 0.25f);
    std::vector<Bits> seen{bits(s)};
    for (int step = 0; step < 14 && s.board().CurrentState() == Level_Manager::State::Playing;
         ++step) {
      if (seen.size() > 1 && board_test::pick(rng, 0, 2) == 0) {
        s.board().OnClickUndo();
        seen.pop_back();
        ASSERT_EQ(bits(s), seen.back()) << "step " << step << ": undo";
        continue;
      }
      const auto reading = components::BoardConverter::FromGame(s.board());
      const rules::Move m = reading ? board_test::random_move(rng, *reading)
                                    : rules::Move{board_test::pick(rng, 0, board.size() - 1),
                                                  board_test::pick(rng, 0, board.size() - 1)};
      s.tap_bottle(m.from);
      s.h().frames(2);
      s.tap_bottle(m.to);
      const bool poured = s.board()._IsTra;
      rest();
      if (poured) seen.push_back(bits(s));
      ASSERT_EQ(bits(s), seen.back()) << "step " << step << ": " << m.from << " -> " << m.to;
    }
    if (s.board().CurrentState() != Level_Manager::State::Playing) continue;
    while (s.board().HaveUndo()) s.board().OnClickUndo();
    EXPECT_EQ(bits(s), seen.front());
  }
}

}  // namespace
