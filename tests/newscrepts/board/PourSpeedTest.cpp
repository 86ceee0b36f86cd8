// The pour speed setting: Normal keeps the usual timings, Fast runs every pour and flight in
// half the frames, Instant moves the bands at once with the same outcome, log and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "newscrepts/PlayerSettings.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;
using Speed = PlayerSettings::PourSpeed;

// Bottles of two bands keep the board from being won; the extra bottle comes last.
const Units kBoard{{1, 2, 2}, {2}, {}, {4, 5}, {6, 7}, {}};

bool pouring(BoardSession& s) {
  if (s.board()._IsTra) return true;
  for (const auto& h : s.board().Holders())
    if (h->Stage() != Bottle_Holder::PourStage::None) return true;
  return false;
}

// Lifts `from`, taps `to` and counts the frames until the pour has ended and the bottle is
// back in its place.
int frames_of_pour(BoardSession& s, int from, int to) {
  s.tap_bottle(from);
  s.h().frames(30);
  s.tap_bottle(to);
  int frames = 0;
  while (pouring(s) && frames < 600) {
    s.h().frames(1);
    ++frames;
  }
  return frames;
}

std::vector<std::string> pour_lines(BoardSession& s) {
  std::vector<std::string> lines;
  for (const std::string& text : s.h().log().texts())
    if (text.find("iquid") != std::string::npos || text.find("liqid") != std::string::npos)
      lines.push_back(text);
  return lines;
}

struct PourRun {
  int frames;
  Units board;
  std::vector<std::string> log;
};

PourRun pour_at(Speed speed, int from, int to) {
  BoardSession s(kBoard);
  PlayerSettings::SetSpeed(speed);
  s.h().log().clear();
  PourRun run;
  run.frames = frames_of_pour(s, from, to);
  run.board = s.units();
  run.log = pour_lines(s);
  EXPECT_LT(
      engine::Vec3::distance(s.bottle(from).transform().position(), s.bottle(from).OriginalPoint()),
      1e-5f)
      << "the bottle is back in its place";
  return run;
}

TEST(PourSpeed, FastTakesHalfTheFramesAndInstantNoneWithTheSameOutcomeAndLog) {
  // Onto a matching band next door and into an empty bottle further off.
  for (const auto& [from, to] : {std::pair{0, 1}, std::pair{3, 2}, std::pair{4, 2}}) {
    SCOPED_TRACE(std::to_string(from) + " into " + std::to_string(to));
    const PourRun normal = pour_at(Speed::Normal, from, to);
    const PourRun fast = pour_at(Speed::Fast, from, to);
    const PourRun instant = pour_at(Speed::Instant, from, to);
    ASSERT_GT(normal.frames, 30) << "a pour at the usual speed runs for a while";
    EXPECT_NEAR(fast.frames, normal.frames / 2.0, 2.0);
    EXPECT_EQ(instant.frames, 0);
    EXPECT_EQ(fast.board, normal.board);
    EXPECT_EQ(instant.board, normal.board);
    EXPECT_FALSE(normal.log.empty());
    EXPECT_EQ(fast.log, normal.log);
    EXPECT_EQ(instant.log, normal.log);
  }
}

TEST(PourSpeed, UndoAndRedoOfInstantPoursGiveTheBoardsOfUsualOnes) {
  BoardSession s(kBoard);
  PlayerSettings::SetSpeed(Speed::Instant);
  const Units start = s.units();
  EXPECT_EQ(frames_of_pour(s, 0, 1), 0);
  const Units once = s.units();
  EXPECT_EQ(frames_of_pour(s, 3, 2), 0);
  const Units twice = s.units();
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), once);
  s.board().OnClickUndo();
  EXPECT_EQ(s.units(), start);
  s.board().OnClickRedo();
  EXPECT_FALSE(pouring(s)) << "a redone pour moves at once too";
  EXPECT_EQ(s.units(), once);
  s.board().OnClickRedo();
  EXPECT_EQ(s.units(), twice);
  EXPECT_EQ(s.board().Attempt().Moves(), 2);
}

TEST(PourSpeed, AnInstantWinningPourEndsTheLevelAsAUsualOneDoes) {
  for (const Speed speed : {Speed::Normal, Speed::Instant}) {
    BoardSession s({{1, 1, 1, 2}, {2, 2, 2, 1}, {}, {}});
    PlayerSettings::SetSpeed(speed);
    s.pour(0, 2);
    s.pour(1, 0);
    s.pour(2, 1);
    EXPECT_EQ(s.board().CurrentState(), Level_Manager::State::Over);
    EXPECT_TRUE(s.h().log().saw("full"));
  }
}

}  // namespace
