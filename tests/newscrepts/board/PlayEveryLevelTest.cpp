// Every shipped level is played to its win through taps on the game scene, level after
// level within a mode, the way a player goes on.
#include <gtest/gtest.h>

#include <string>

#include "content/Palette.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Ppref_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "rules/Board.h"
#include "rules/Solver.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;

rules::LevelMap columns_of(const Level& level) {
  rules::LevelMap map;
  for (const LevelColumn& column : *level.map) map.emplace_back(column.begin(), column.end());
  return map;
}

// Waits out the pour that the last tap started.
void finish_pour(BoardSession& s) {
  for (int frame = 0; frame < 200 && s.board()._IsTra; ++frame) s.h().frames(1);
  ASSERT_FALSE(s.board()._IsTra) << "a pour never ended";
}

class PlayEveryLevel : public ::testing::TestWithParam<GameMode> {};

TEST_P(PlayEveryLevel, WinsEachLevelThroughTapsAndRecordsIt) {
  const GameMode mode = GetParam();
  // Larger frames than a phone's keep a whole mode quick; every stage still takes frames.
  BoardSession s(mode, 1, {.frame_seconds = 1.0f / 20.0f});
  const std::string key = GameModeName(mode) + "_Level_Complete";
  const int count = static_cast<int>(Res_Manager::GetLevels(mode).size());
  ASSERT_GT(count, 0);
  for (int no = 1; no <= count; ++no) {
    SCOPED_TRACE(GameModeName(mode) + " level " + std::to_string(no));
    const Level level = Res_Manager::GetLevel(mode, no);
    for (const LevelColumn& column : *level.map)
      for (const int id : column) ASSERT_LT(id, Palette::Count()) << "a colour outside the palette";
    if (no > 1) {
      GameManager::LoadGame({mode, level}, false, 2);
      s.h().frames(2);
    }
    ASSERT_EQ(s.board().Level().no, no);
    const auto won = s.h().record(Level_Manager::LevelCom);

    const rules::SolveResult plan =
        rules::Solver().solve(rules::Board::from_level(columns_of(level)));
    ASSERT_TRUE(plan.solved());
    for (const rules::Move& move : plan.moves) {
      ASSERT_EQ(s.board().CurrentState(), Level_Manager::State::Playing) << "won too early";
      s.tap_bottle(move.from);
      s.tap_bottle(move.to);
      finish_pour(s);
    }
    EXPECT_EQ(s.board().CurrentState(), Level_Manager::State::Over);
    EXPECT_EQ(won->count(), 1u);
    EXPECT_EQ(Ppref_Manager::GetInt(key, 0), no);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlayEveryLevel,
                         ::testing::Values(GameMode::Easy, GameMode::Normal, GameMode::Hard),
                         [](const auto& info) { return GameModeName(info.param); });

}  // namespace
