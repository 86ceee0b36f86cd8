/*
 * Checks where player data is kept and what happens when no directory can be used.
 * DataDir::resolve picks a path from an override, XDG_DATA_HOME or HOME, in that order, and
 * prepare also creates it or logs an error and returns nothing. The player store is opened on top
 * of that, in SQLite when there is a directory and in memory otherwise. Tests work under a
 * temporary directory and set the two variables through the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/DataDir.h"
#include "engine/store/PlayerStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/LogWatcher.h"

namespace {

using engine::DataDir;
namespace fs = std::filesystem;

class DataDirTest : public testing::Test {
 protected:
  // Declared first and so destroyed last, after the variables that may point into it.
  store_test::TempDir dir_;

  // Sets both variables for the test; nothing unsets one.
  void environment(std::optional<std::string> xdg, std::optional<std::string> home) {
    // emplace destroys the earlier value before it builds the new one, so a test can call this
    // repeatedly, as the table of cases does, without stacking overrides.
    xdg_.emplace("XDG_DATA_HOME", std::move(xdg));
    home_.emplace("HOME", std::move(home));
  }

 private:
  std::optional<store_test::ScopedEnv> xdg_;
  std::optional<store_test::ScopedEnv> home_;
};

TEST_F(DataDirTest, ResolvesOverrideThenXdgThenHome) {
  const std::string root = dir_.path().string();
  struct Case {
    const char* what;
    std::optional<std::string> xdg, home;
    fs::path override_dir;
    std::optional<fs::path> expected;
  };
  // An override is used as given, while the other two get a "decant" folder added. An empty or
  // relative XDG_DATA_HOME counts as unset and falls through to HOME. With no source left the
  // result is empty, not a guess.
  const Case cases[] = {
      {"xdg wins over home", root + "/xdg", root + "/home", {}, dir_ / "xdg/decant"},
      {"only home", std::nullopt, root + "/home", {}, dir_ / "home/.local/share/decant"},
      {"empty xdg is unset", "", root + "/home", {}, dir_ / "home/.local/share/decant"},
      {"relative xdg is ignored", "rel/xdg", root + "/home", {}, dir_ / "home/.local/share/decant"},
      {"override wins", root + "/xdg", root + "/home", dir_ / "mine", dir_ / "mine"},
      {"override without any env", std::nullopt, std::nullopt, dir_ / "mine", dir_ / "mine"},
      {"nothing known", std::nullopt, std::nullopt, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    environment(c.xdg, c.home);
    EXPECT_EQ(DataDir::resolve(c.override_dir), c.expected) << c.what;
  }
}

TEST_F(DataDirTest, RelativeOverrideBecomesAbsolute) {
  const auto dir = DataDir::resolve("some/where");
  ASSERT_TRUE(dir);
  EXPECT_TRUE(dir->is_absolute());
  EXPECT_EQ(*dir, fs::current_path() / "some/where");
}

TEST_F(DataDirTest, PrepareCreatesThePrivateDirectoryWithItsParents) {
  environment(dir_.path().string() + "/xdg", std::nullopt);
  // An empty path means no override. The xdg folder doesn't exist yet, so two levels have to be
  // made.
  const auto dir = DataDir::prepare({});
  ASSERT_TRUE(dir);
  EXPECT_EQ(*dir, dir_ / "xdg/decant");
  struct stat info {};
  ASSERT_EQ(::stat(dir->c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask keeps the permission bits and drops the file type; 0700 gives access to the owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // An existing directory is taken as it is.
  EXPECT_EQ(DataDir::prepare({}), dir);
}

TEST_F(DataDirTest, PrepareNamesThePathItCannotUse) {
  store_test::write_bytes(dir_ / "file", "x");
  // The first path is a regular file where a directory is wanted; the second can't be created
  // because its parent is that file. Each pass has its own watcher, so exactly one error is
  // counted per path.
  for (const fs::path& bad : {dir_ / "file", dir_ / "file/below"}) {
    testing_support::LogWatcher log;
    EXPECT_EQ(DataDir::prepare(bad), std::nullopt);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(bad.string()), std::string::npos) << log.errors()[0];
  }
  environment(std::nullopt, std::nullopt);
  testing_support::LogWatcher log;
  EXPECT_EQ(DataDir::prepare({}), std::nullopt);
  ASSERT_EQ(log.errors().size(), 1u);
  // With nothing to name as a path, the message points to the option that would supply one.
  EXPECT_NE(log.errors()[0].find("--data-dir"), std::string::npos) << log.errors()[0];
}

TEST_F(DataDirTest, PlayerStoreLivesInTheDataDirectoryOrFallsBackToMemory) {
  {
    auto store = engine::open_player_store(dir_ / "data");
    // The cast tells the two kinds of store apart, as both come back through the same interface.
    EXPECT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
    store->set_int("Hard_Level_Complete", 3);
  }
  // The inner scope has closed the first store, so the 3 must have been read back from disk.
  EXPECT_EQ(engine::open_player_store(dir_ / "data")->get_int("Hard_Level_Complete"), 3);
  EXPECT_TRUE(fs::exists(dir_ / "data" / std::string(DataDir::kStoreFile)));

  environment(std::nullopt, std::nullopt);
  testing_support::LogWatcher log;
  auto store = engine::open_player_store({});
  EXPECT_EQ(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
  // The fallback still keeps values while it lives, so the game can go on, but the loss of saving
  // is logged as an error.
  store->set_int("Coins", 1);
  EXPECT_EQ(store->get_int("Coins"), 1);
  EXPECT_FALSE(log.errors().empty());
}

}  // namespace
