/*
 * Follows a won attempt from its pours to its stars, its stored best and the level offered next.
 * StarRating is tested as a plain table; the other tests share a fixture with a key-value store
 * and a catalogue of 10, 5 and 3 levels for Easy, Normal and Hard. Many checks read or write the
 * store's keys directly, so they pin the key names and value ranges as well as the behaviour.
 * AttemptRecord joins the parts: it counts pours, finds a par and records the win.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/store/SqliteHandles.h"
#include "newscrepts/AttemptRecord.h"
#include "newscrepts/BestResults.h"
#include "newscrepts/ContinuePoint.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/StarRating.h"
#include "tests/newscrepts/managers/LevelFixtures.h"

using namespace managers_test;
using testing_support::Harness;

namespace {

TEST(StarRating, EachBoundaryOfTheTable) {
  struct Case {
    int moves;
    std::optional<int> par;
    bool aided;
    int stars;
  };
  // The rows sit on both sides of each limit. For par 9 the slack is 9 / 4 = 2, so 11 moves still
  // earn two stars and 12 earn one; for par 20 it is 5, which moves the limit to 25. Par 3 would
  // give a slack of 0, so the minimum of 2 applies and 5 moves still earn two.
  const Case cases[] = {
      // Slack is a quarter of par, rounded down, and at least 2.
      {3, 3, false, 3},
      {4, 3, false, 2},
      {5, 3, false, 2},
      {6, 3, false, 1},
      {9, 9, false, 3},
      {10, 9, false, 2},
      {11, 9, false, 2},
      {12, 9, false, 1},
      {12, 12, false, 3},
      {15, 12, false, 2},
      {16, 12, false, 1},
      {20, 20, false, 3},
      {25, 20, false, 2},
      {26, 20, false, 1},
      // An aid takes the third star even at par or below it.
      {9, 9, true, 2},
      {7, 9, true, 2},
      {11, 9, true, 2},
      {12, 9, true, 1},
      // Without a known par: two, or one with an aid.
      {1, std::nullopt, false, 2},
      {40, std::nullopt, false, 2},
      {1, std::nullopt, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.moves) + " moves, par " +
                 (c.par ? std::to_string(*c.par) : "unknown") + (c.aided ? ", aided" : ""));
    EXPECT_EQ(StarRating::Stars(c.moves, c.par, c.aided), c.stars);
  }
}

class Results : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files must be in place before the catalogue starts. The level counts matter to the
    // continue test, which relies on 10, 5 and 3 to tell when a mode is finished.
    write_level_files(h, level_file(10), level_file(5), level_file(3));
    start_catalogue(h);
  }
  Harness h;
};

TEST_F(Results, TheFewestMovesAndTheMostStarsAreKeptEachOnItsOwn) {
  struct Win {
    int moves, stars;
    int best_moves, best_stars;
    bool new_best;
  };
  // The rows build on one another in a single store, so their order matters. After the third win
  // the best is 9 moves with 3 stars, a pair that no single win achieved.
  const Win wins[] = {
      {12, 1, 12, 1, false},  // the first win is the best there is, not a new one
      {9, 2, 9, 2, true},     // better on both
      {14, 3, 9, 3, true},    // more stars but more pours: each keeps its own best
      {7, 1, 7, 3, true},     // fewer pours, fewer stars
      {7, 3, 7, 3, false},    // equal is not better
      {20, 1, 7, 3, false},   // worse on both lowers nothing
  };
  for (const Win& w : wins) {
    SCOPED_TRACE(std::to_string(w.moves) + " moves, " + std::to_string(w.stars) + " stars");
    const WinRecord record = BestResults::RecordWin(GameMode::Normal, 2, w.moves, w.stars);
    EXPECT_EQ(record.best.moves, w.best_moves);
    EXPECT_EQ(record.best.stars, w.best_stars);
    EXPECT_EQ(record.newBest, w.new_best);
    // Reads the best back, so a win that is reported correctly but not stored also fails.
    const BestResult stored = BestResults::Of(GameMode::Normal, 2);
    EXPECT_EQ(stored.moves, w.best_moves);
    EXPECT_EQ(stored.stars, w.best_stars);
  }
  // Pins the key names themselves: with a renamed key, results that are already stored would no
  // longer be found.
  EXPECT_EQ(h.store().get_int("Best_Normal_2_Moves"), 7);
  EXPECT_EQ(h.store().get_int("Best_Normal_2_Stars"), 3);
  // RecordWin moves the mode's progress too, with no separate call.
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Normal), 2);
  EXPECT_FALSE(BestResults::Of(GameMode::Normal, 1).Any()) << "another level keeps none";
  EXPECT_FALSE(BestResults::Of(GameMode::Easy, 2).Any()) << "nor does another mode";
}

TEST_F(Results, AStoredBestOutOfRangeCountsAsNone) {
  // A result needs at least 1 move and from 1 to 3 stars, and each pair breaks one of these.
  // Spelling out the first std::pair lets the compiler deduce the type of the others.
  for (const auto& [moves, stars] : {std::pair{0, 3}, {5, 0}, {5, 4}, {-2, 2}}) {
    h.store().set_int("Best_Easy_1_Moves", moves);
    h.store().set_int("Best_Easy_1_Stars", stars);
    EXPECT_FALSE(BestResults::Of(GameMode::Easy, 1).Any()) << moves << " " << stars;
  }
  h.store().set_int("Best_Easy_1_Moves", 5);
  // Both halves have to be present: 5 moves is a valid count, yet it is worth nothing without its
  // stars.
  h.store().delete_key("Best_Easy_1_Stars");
  EXPECT_FALSE(BestResults::Of(GameMode::Easy, 1).Any()) << "half a result";
}

TEST_F(Results, ProgressAndBestAreStoredTogetherOrNotAtAll) {
  // Stored before the triggers exist, so that level 1 has an earlier best and progress that a
  // failed win must leave alone.
  BestResults::RecordWin(GameMode::Easy, 1, 8, 2);
  // Another program refuses every new best, as a full disk or a failing file would, after
  // the progress of the same win has already been written in the group.
  sqlite3* raw = nullptr;
  // A second connection to the same file is enough, because triggers belong to the database and
  // also fire for writes made by the store.
  ASSERT_EQ(sqlite3_open((h.temp_dir() / "store.sqlite3").c_str(), &raw), SQLITE_OK);
  const engine::SqliteDatabase other(raw);
  // Two triggers cover a key that has no row yet, as for level 2, and one that already has, as for
  // level 1.
  for (const char* change : {"INSERT", "UPDATE"}) {
    // The WHEN clause lets progress keys through, so the failure comes midway in the group.
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so progress
    // disappears only if the code rolls the group back.
    const std::string sql = std::string("CREATE TRIGGER refuse_") + change + " BEFORE " + change +
                            " ON entries WHEN NEW.key LIKE 'Best_%' BEGIN SELECT RAISE(ABORT, "
                            "'refused'); END;";
    ASSERT_EQ(sqlite3_exec(other.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  h.log().clear();
  h.log().expect_error("cannot save key \"Best_Easy_");
  h.log().expect_error("The win of level 1 of Easy could not be stored");
  // Level 2 would be a first win and level 1 an improvement from 8 moves to 4, so both writes are
  // attempted and both must fail.
  BestResults::RecordWin(GameMode::Easy, 2, 5, 3);
  BestResults::RecordWin(GameMode::Easy, 1, 4, 3);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Easy), 1) << "level 2's win is all gone";
  EXPECT_FALSE(BestResults::Of(GameMode::Easy, 2).Any());
  EXPECT_EQ(BestResults::Of(GameMode::Easy, 1).moves, 8);
  EXPECT_TRUE(
      h.log().saw("The win of level 2 of Easy could not be stored; its progress and "
                  "best stay as they were"));
}

TEST_F(Results, ContinueLeadsToTheCurrentLevelOfTheModePlayedLast) {
  struct Case {
    std::string name;
    std::optional<std::string> last;  // the stored mode; none on a fresh install
    int easy, normal, hard;           // progress; the modes have 10, 5 and 3 levels
    std::optional<std::pair<GameMode, int>> target;
  };
  // The target is the level after the last completed one: progress 2 in Normal leads to level 3. A
  // finished mode passes on to the next in mode order, wrapping after Hard, so with Normal and
  // Hard finished and 4 levels done in Easy the answer is Easy 5.
  const Case cases[] = {
      {"fresh install", std::nullopt, 0, 0, 0, std::nullopt},
      {"a level started, none won", "Easy", 0, 0, 0, {{GameMode::Easy, 1}}},
      {"the mode played last, not the furthest", "Normal", 7, 2, 0, {{GameMode::Normal, 3}}},
      {"the last mode finished: the next one", "Normal", 0, 5, 1, {{GameMode::Hard, 2}}},
      {"the next ones finished too: round to the first", "Normal", 4, 5, 3, {{GameMode::Easy, 5}}},
      {"every mode finished", "Hard", 10, 5, 3, std::nullopt},
      {"a stored mode that is not ours", "Expert", 1, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the mode stored by the previous case would remain and a case with no mode
    // would not test a fresh install.
    h.store().delete_all();
    if (c.last) h.store().set_string("Last_Played_Mode", *c.last);
    h.store().set_int("Easy_Level_Complete", c.easy);
    h.store().set_int("Normal_Level_Complete", c.normal);
    h.store().set_int("Hard_Level_Complete", c.hard);
    const std::optional<LoadGameData> target = ContinuePoint::Target();
    ASSERT_EQ(target.has_value(), c.target.has_value());
    // The check above has shown that both sides agree, so no target here means that none was
    // expected.
    if (!target) continue;
    EXPECT_EQ(target->GameMode, c.target->first);
    EXPECT_EQ(target->Level.no, c.target->second);
    EXPECT_TRUE(target->Level.map) << "the level itself, ready to lay out";
  }
  // An unknown mode is not only passed over but also logged with the value found.
  EXPECT_TRUE(h.log().saw("Stored key \"Last_Played_Mode\" holds \"Expert\""));
}

TEST_F(Results, AnAttemptWithoutAParIsScoredAgainstTheFewestPoursTheSearchProves) {
  struct Case {
    std::string name;
    std::vector<LevelColumn> columns;  // the extra bottle's column last
    std::optional<int> stored_par;
    int pours;
    bool aided;
    int stars;
  };
  const LevelColumn empty;
  // Units are listed from the bottom up. Pouring the single 1 on top here onto the 1 in the other
  // bottle leaves 0, 0 and 1, 1, which is a win in one pour.
  const LevelColumn one_pour_a{std::vector<std::int32_t>{0, 0, 1}};
  const LevelColumn one_pour_b{std::vector<std::int32_t>{1}};
  // Both bottles full and no room anywhere: no pour can ever be made.
  const LevelColumn stuck_a{std::vector<std::int32_t>{0, 1, 0, 1}};
  const LevelColumn stuck_b{std::vector<std::int32_t>{1, 0, 1, 0}};
  // Par 1 has the minimum slack of 2, so 3 pours earn two stars and 4 earn one. A stored par of 3
  // turns the same 3 pours into three stars. For the stuck board the search has no par to give,
  // and the rating falls back to two stars, or one with an aid.
  const Case cases[] = {
      {"searched par 1, won in 1", {one_pour_a, one_pour_b, empty}, std::nullopt, 1, false, 3},
      {"searched par 1, won in 3", {one_pour_a, one_pour_b, empty}, std::nullopt, 3, false, 2},
      {"searched par 1, won in 4", {one_pour_a, one_pour_b, empty}, std::nullopt, 4, false, 1},
      {"searched par 1, aided", {one_pour_a, one_pour_b, empty}, std::nullopt, 1, true, 2},
      {"the stored par wins over the search", {one_pour_a, one_pour_b, empty}, 3, 3, false, 3},
      {"nothing to prove: unaided", {stuck_a, stuck_b, empty}, std::nullopt, 6, false, 2},
      {"nothing to prove: aided", {stuck_a, stuck_b, empty}, std::nullopt, 6, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level level(1, c.columns);
    level.par = c.stored_par;
    AttemptRecord attempt;
    attempt.Begin(GameMode::Hard, level, 4);
    // Makes one pour too many and takes it back, so the move count is right only if an undone pour
    // is not counted: for 3 pours, 4 are made and 1 is undone.
    for (int k = 0; k < c.pours + 1; ++k) attempt.Poured();
    attempt.Undone();
    if (c.aided) attempt.HintTaken();
    attempt.RecordWin();
    ASSERT_TRUE(attempt.Result());
    // All cases win the same level of Hard in one store, so this also shows that the result holds
    // the attempt's own moves: 3 pours are reported as 3 even after an earlier win in 1.
    EXPECT_EQ(attempt.Result()->moves, c.pours);
    EXPECT_EQ(attempt.Result()->stars, c.stars);
  }
  // Nothing in this test calls ContinuePoint, so the attempt itself must have stored the mode.
  EXPECT_EQ(h.store().get_string("Last_Played_Mode"), "Hard");
}

TEST_F(Results, PlayingAModeMakesItTheOneToContinue) {
  ContinuePoint::Played(GameMode::Hard);
  EXPECT_EQ(h.store().get_string("Last_Played_Mode"), "Hard");
  // No level has been won in this store, so having played a mode is enough to give a target.
  ASSERT_TRUE(ContinuePoint::Target());
  EXPECT_EQ(ContinuePoint::Target()->GameMode, GameMode::Hard);
}

}  // namespace
