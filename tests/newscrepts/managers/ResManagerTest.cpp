/*
 * Checks the level catalogue: how it loads the three mode files, finds levels by number, and turns
 * stored progress into the current level and the locks. The level files are written to the
 * session's folder first, then the first scene is started and reads them, so a file has to be in
 * place before start_catalogue. Progress is one integer per mode in the key-value store, the
 * number of the last completed level, and the tests set it directly to reach a state without
 * playing. Coins go through the same class and have their own change event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "newscrepts/Ppref_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "platform/KeyValueStore.h"
#include "tests/newscrepts/managers/LevelFixtures.h"

using namespace managers_test;
using testing_support::Harness;

namespace {

// The modes get different sizes, 10 Easy, 5 Normal and 100 Hard levels, so an answer taken from
// the wrong mode shows up as a wrong count or limit.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    write_level_files(h, level_file(10), level_file(5), level_file(100));
    start_catalogue(h);
  }
  Harness h;
};

}  // namespace

// With nothing stored the completed level is 0, so the current level is 0 + 1 = 1 and the lock
// begins at level 2.
TEST_F(Catalogue, AFreshInstallOpensLevelOneOfEveryMode) {
  for (const GameMode mode : AllGameModes) {
    SCOPED_TRACE(GameModeName(mode));
    EXPECT_TRUE(Res_Manager::ModeAvailable(mode));
    EXPECT_EQ(Res_Manager::GetCompletedLevel(mode), 0);
    EXPECT_FALSE(Res_Manager::IsLevelLocked(mode, 1));
    EXPECT_TRUE(Res_Manager::IsLevelLocked(mode, 2));
    EXPECT_EQ(Res_Manager::GetLevel(mode).no, 1);
  }
  EXPECT_TRUE(h.log().errors().empty());
}

// Stored progress becomes the larger of the old value and the level won: 5 stored and 3 won stays
// 5, 5 stored and 8 won becomes 8. The other modes' keys must stay absent, since a win counts for
// its own mode only.
TEST_F(Catalogue, CompletingALevelNeverLowersProgress) {
  struct Case {
    int stored;  // -1: nothing stored yet
    int won;
    int expected;
  };
  const Case cases[] = {
      {-1, 1, 1},   // the first win of a fresh install
      {5, 3, 5},    // replaying an earlier level
      {5, 5, 5},    // replaying the last completed level
      {5, 6, 6},    // winning the current level
      {5, 8, 8},    // winning past the current level raises progress to it
      {10, 4, 10},  // every level complete: nothing is stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", won " + std::to_string(c.won));
    h.store().delete_all();
    // A case with -1 leaves the key absent, which differs from storing 0.
    if (c.stored >= 0) h.store().set_int("Easy_Level_Complete", c.stored);
    Res_Manager::CompleteLevel(GameMode::Easy, c.won);
    EXPECT_EQ(h.store().get_int("Easy_Level_Complete", -1), c.expected);
    EXPECT_FALSE(h.store().has_key("Normal_Level_Complete"));
    EXPECT_FALSE(h.store().has_key("Hard_Level_Complete"));
  }
}

// Completing level 1 unlocks level 2 and makes it the current one without a reload. Easy stays at
// 0, and the win is still there when the store is opened again.
TEST_F(Catalogue, AWinIsSeenAtOnceAndSurvivesARestart) {
  Res_Manager::CompleteLevel(GameMode::Normal, 1);
  EXPECT_FALSE(Res_Manager::IsLevelLocked(GameMode::Normal, 2));
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Normal).no, 2);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Easy), 0);
  h.reopen_store();
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Normal), 1);
  // Nothing is cached: a value written behind the catalogue's back is what the next query sees.
  h.store().set_int("Normal_Level_Complete", 4);
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Normal).no, 5);
}

// With 99 of 100 levels complete the current one is 100. Once that is won there is no next level,
// and GetLevel answers with number 0 and no map instead of going past the end. Replaying level 40
// afterwards does not reopen the mode.
TEST_F(Catalogue, TheLastLevelOfAHundredEndsTheMode) {
  h.store().set_int("Hard_Level_Complete", 99);
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Hard).no, 100);
  Res_Manager::CompleteLevel(GameMode::Hard, 100);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Hard), 100);
  const Level after = Res_Manager::GetLevel(GameMode::Hard);
  EXPECT_EQ(after.no, 0);
  EXPECT_FALSE(after.map);
  EXPECT_FALSE(Res_Manager::H_Level(GameMode::Hard, 101));
  Res_Manager::CompleteLevel(GameMode::Hard, 40);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Hard), 100);
}

// Level numbers start at 1, so Hard takes 1 to 100. A number outside that range gives a level with
// number 0 and no map, which callers have to test for before they use the map.
TEST_F(Catalogue, LevelsAreFoundByNumberWithinTheMode) {
  EXPECT_EQ(Res_Manager::GetLevels(GameMode::Hard).size(), 100u);
  const Level last = Res_Manager::GetLevel(GameMode::Hard, 100);
  EXPECT_EQ(last.no, 100);
  ASSERT_TRUE(last.map);
  EXPECT_EQ(last.map->size(), 4u);
  for (const int outside : {0, -1, 101}) {
    SCOPED_TRACE(outside);
    const Level none = Res_Manager::GetLevel(GameMode::Hard, outside);
    EXPECT_EQ(none.no, 0);
    EXPECT_FALSE(none.map);
  }
  // Positions count per mode: Normal has 5 levels, so its level 6 does not exist.
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Normal, 5).no, 5);
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Normal, 6).no, 0);
  // H_Level accepts 0 as well, although GetLevel has no level 0. The loop therefore starts at 0,
  // and 101 is the first number refused in Hard.
  for (int n = 0; n <= 100; ++n) EXPECT_TRUE(Res_Manager::H_Level(GameMode::Hard, n)) << n;
  EXPECT_TRUE(Res_Manager::H_Level(GameMode::Normal, 5));
  EXPECT_FALSE(Res_Manager::H_Level(GameMode::Normal, 6));
}

TEST(CatalogueProgress, DamagedProgressKeepsTheModePlayableAndIsReportedOncePerRun) {
  // A damaged store: what is not a level number reads as a fresh start and the next win
  // repairs it.
  const struct {
    const char* name;
    std::function<void(engine::KeyValueStore&)> damage;
    const char* line;
  } cases[] = {
      {"below 0", [](auto& s) { s.set_int("Easy_Level_Complete", -5); },
       "Easy_Level_Complete holds -5, below 0; it reads as 0 until the next level is won"},
      {"a number as text", [](auto& s) { s.set_string("Easy_Level_Complete", "5"); },
       "Easy_Level_Complete holds \"5\", not a whole number; it reads as 0 until the next "
       "level is won"},
      {"a long text", [](auto& s) { s.set_string("Easy_Level_Complete", std::string(5000, '7')); },
       "Easy_Level_Complete holds \"777777777777777777777777...\" (5000 bytes), not a whole "
       "number"},
  };
  // The report is made once per run, so each case needs a session of its own. The damage is done
  // after the catalogue has started, which works because progress is read from the store on each
  // query.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    write_level_files(h, level_file(10), level_file(5), level_file(100));
    start_catalogue(h);
    c.damage(h.store());
    for (int read = 0; read < 3; ++read) {
      EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Easy), 0);
      EXPECT_EQ(Res_Manager::GetLevel(GameMode::Easy).no, 1);
      EXPECT_FALSE(Res_Manager::IsLevelLocked(GameMode::Easy, 1));
    }
    // Nine queries in three rounds all meet the damaged record, yet only one line may be logged.
    EXPECT_EQ(h.log().count("Easy_Level_Complete holds"), 1);
    EXPECT_TRUE(h.log().saw(c.line)) << h.log().errors().front();
    // Damaged progress counts as 0, so winning level 1 is a rise and writes a plain 1 over the bad
    // value, even where text was stored.
    Res_Manager::CompleteLevel(GameMode::Easy, 1);
    EXPECT_EQ(h.store().get_int("Easy_Level_Complete"), 1);
  }
}

// The current level is the completed one plus 1, and for INT32_MAX that sum does not fit in 32
// bits. The query has to answer with the empty level here, and the highest number counts as
// unlocked.
TEST_F(Catalogue, ProgressAtTheTopOfTheRangeReadsAsComplete) {
  h.store().set_int("Easy_Level_Complete", INT32_MAX);
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Easy).no, 0);
  EXPECT_FALSE(Res_Manager::IsLevelLocked(GameMode::Easy, INT32_MAX));
  h.store().set_int("Normal_Level_Complete", 0);
  EXPECT_EQ(Res_Manager::GetCompletedLevel(GameMode::Normal), 0);
  EXPECT_TRUE(h.log().errors().empty()) << "a stored 0 is a fresh start, not damage";
}

// Unlike a player setting, a coin write is announced even if the total stays the same: writing 30
// twice gives two calls, and the second carries 30 again.
TEST_F(Catalogue, EveryCoinWriteIsAnnouncedEvenWithoutChange) {
  EXPECT_EQ(Res_Manager::Coins(), 0);
  auto changes = h.record(Res_Manager::CoinsChanged);
  Res_Manager::Coins(30);
  Res_Manager::Coins(30);
  EXPECT_EQ(Res_Manager::Coins(), 30);
  ASSERT_EQ(changes->count(), 2u);
  EXPECT_EQ(std::get<0>(changes->calls[1]), 30);
}

// Colour id 99 is outside the 12 colours the loader is set up for. One bad level costs Normal its
// good level 1 too, but the file itself could be parsed, so loading goes on to Hard.
TEST(CatalogueLoading, ABadLevelRefusesItsOwnModeAndTheLaterModesLoad) {
  Harness h;
  std::string normal = R"({"levels": [)" + level_json(1) + ", " + level_json(2, "[99]") + "]}";
  write_level_files(h, level_file(3), normal, level_file(4));
  start_catalogue(h);

  EXPECT_EQ(Res_Manager::GetLevels(GameMode::Easy).size(), 3u);
  EXPECT_FALSE(Res_Manager::ModeAvailable(GameMode::Normal));
  EXPECT_TRUE(Res_Manager::ModeAvailable(GameMode::Hard));
  EXPECT_EQ(Res_Manager::GetLevels(GameMode::Hard).size(), 4u);
  EXPECT_TRUE(h.log().saw("Normal.json: level 2, column 3: colour id 99"));
  EXPECT_TRUE(h.log().saw("Normal.json; Normal has no levels, the other modes are not affected"));
  EXPECT_FALSE(h.log().saw("Hard has no"));
  EXPECT_FALSE(h.log().saw("stopped"));

  // Queries for a mode without levels answer empty, say why, and never store progress.
  h.log().clear();
  // The log was just cleared, so the line looked for at the end has to come from these queries and
  // not from the loading.
  h.log().expect_error("Normal has no levels");
  EXPECT_TRUE(Res_Manager::GetLevels(GameMode::Normal).empty());
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Normal, 1).no, 0);
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Normal).no, 0);
  EXPECT_FALSE(Res_Manager::H_Level(GameMode::Normal, 1));
  Res_Manager::CompleteLevel(GameMode::Normal, 1);
  EXPECT_FALSE(h.store().has_key("Normal_Level_Complete"));
  EXPECT_TRUE(h.log().saw("Normal has no levels"));
}

// Two kinds of failure are told apart. A file that is missing or is not JSON stops the loading, so
// Normal and Hard both stay empty. A file that parses but holds no usable levels costs only its
// own mode, and Hard still loads. Easy comes before the damage and is available in all four cases.
TEST(CatalogueLoading, AFileThatCannotBeReadStopsTheLoadingWithoutCallingTheRestMissing) {
  struct Case {
    const char* name;
    bool normal_readable;
    const char* normal_text;
    bool normal_available;
    bool hard_available;
    const char* stop_line;  // empty when the loading goes on
  };
  const Case cases[] = {
      // A missing file also stops the reading, so Hard.json never lands in Normal's place.
      {"Normal.json missing", false, "", false, false,
       "Level loading stopped at levels/Normal.json; no levels for Normal, Hard"},
      {"Normal.json not JSON", true, "{levels", false, false,
       "Normal.json; no levels for Normal, Hard"},
      {"Normal.json of the wrong shape", true, "[1, 2]", false, true, ""},
      {"Normal.json without levels", true, "{}", false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    // Asking for a mode that has no levels is reported too.
    h.log().expect_error("has no level");
    // Each case damages Normal.json on purpose; its own line names it.
    h.log().expect_error("Normal.json");
    write_level_files(h, level_file(2), c.normal_text, level_file(4));
    // The helper writes all three files, so the missing one is made by deleting it again before
    // the catalogue starts.
    if (!c.normal_readable) std::filesystem::remove(h.temp_dir() / "Normal.json");
    start_catalogue(h);
    EXPECT_TRUE(Res_Manager::ModeAvailable(GameMode::Easy));
    EXPECT_EQ(Res_Manager::ModeAvailable(GameMode::Normal), c.normal_available);
    EXPECT_EQ(Res_Manager::ModeAvailable(GameMode::Hard), c.hard_available);
    // Tests the first character: an empty text starts with the terminating zero, which is false
    // and means that loading should go on.
    if (*c.stop_line) {
      EXPECT_TRUE(h.log().saw(c.stop_line));
    } else {
      EXPECT_FALSE(h.log().saw("stopped"));
    }
    EXPECT_FALSE(h.log().saw("missing")) << "Hard.json is there";
    EXPECT_FALSE(h.log().saw("Hard.json"));
  }
}

// The scene is empty, so no catalogue instance exists. The static queries still have to return
// empty answers and log the reason.
TEST(CatalogueLoading, QueriesWithoutACatalogueAnswerEmpty) {
  Harness h;
  h.add_scene("Empty", [](engine::World&) {});
  h.start();
  EXPECT_FALSE(Res_Manager::ModeAvailable(GameMode::Easy));
  EXPECT_TRUE(Res_Manager::GetLevels(GameMode::Easy).empty());
  EXPECT_EQ(Res_Manager::GetLevel(GameMode::Easy).no, 0);
  EXPECT_TRUE(h.log().saw("no level catalogue"));
}

// The first catalogue outlives the scene change and keeps the levels it read at the start.
// Easy.json now holds three levels, so a count of 2 shows that the newcomer did not replace it,
// and the component count shows that only one is left.
TEST(CatalogueLoading, ALaterCatalogueLeavesTheFirstInCharge) {
  Harness h;
  write_level_files(h, level_file(2), level_file(2), level_file(2));
  start_catalogue(h);
  const engine::Ref<Res_Manager> first = Res_Manager::Instance();
  // The same files changed on disk: a second catalogue would see three Easy levels.
  write_file(h.temp_dir() / "Easy.json", level_file(3));
  h.world().load_scene("Splash");
  h.frames(2);
  EXPECT_EQ(Res_Manager::Instance().get(), first.get());
  EXPECT_EQ(Res_Manager::GetLevels(GameMode::Easy).size(), 2u);
  EXPECT_EQ(h.world().find_components<Res_Manager>().size(), 1u);
}
