/*
 * The tests drive the store through a real file in the fixture's folder and judge it from outside:
 * by reopening it, by a second SQL connection or by the file's bytes. Damaged files come from a
 * table of spoilers; a parameterised test runs once per row and expects the file moved aside, one
 * error line and a fresh store that works. Inner blocks end before a reopening so that the first
 * store is destroyed and its file closed. Since open() also gives a store when the file cannot be
 * used, on_disk() tells which kind came back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/LogWatcher.h"

namespace {

using engine::KeyValueStore;
using engine::SqliteStore;
namespace fs = std::filesystem;

class SqliteStoreTest : public testing::Test {
 protected:
  store_test::TempDir dir_;
  // Must stay below dir_, which its initialiser reads: members are built in declaration order.
  fs::path file_ = dir_ / "store.sqlite3";

  static bool on_disk(const KeyValueStore& s) {
    return dynamic_cast<const SqliteStore*>(&s) != nullptr;
  }
  // Sorted because directory order is unspecified. A name sorts before any longer name that begins
  // with it, so a backup comes ahead of its own "-wal" companion.
  std::vector<fs::path> moved_aside() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos)
        found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
  }
};

TEST_F(SqliteStoreTest, ValuesSurviveCloseAndReopen) {
  {
    auto s = SqliteStore::open(file_);
    ASSERT_TRUE(on_disk(*s));
    s->set_int("Easy_Level_Complete", 4);
    // A second write of a key replaces the first, even across types: "name" goes from text to 8,
    // so reading it as a string later yields the fallback "fb".
    s->set_int("Easy_Level_Complete", 5);
    s->set_string("name", "first");
    s->set_int("name", 8);
    s->set_int("gone", 1);
    s->delete_key("gone");
    s->set_string("TOTAL_GAME_COUNT", "text");
  }
  {
    auto s = SqliteStore::open(file_);
    ASSERT_TRUE(on_disk(*s));
    EXPECT_EQ(s->get_int("Easy_Level_Complete"), 5);
    EXPECT_EQ(s->get_int("name"), 8);
    EXPECT_EQ(s->get_string("name", "fb"), "fb");
    EXPECT_FALSE(s->has_key("gone"));
    EXPECT_EQ(s->get_string("TOTAL_GAME_COUNT"), "text");
    s->delete_all();
  }
  // A third opening shows that delete_all() reached the file and not just the object that ran it.
  auto s = SqliteStore::open(file_);
  EXPECT_FALSE(s->has_key("Easy_Level_Complete"));
  EXPECT_FALSE(s->has_key("TOTAL_GAME_COUNT"));
}

TEST_F(SqliteStoreTest, EveryWriteIsCommittedAtOnceInWalMode) {
  auto s = SqliteStore::open(file_);
  s->set_int("_SoundEnable", 0);
  // Another connection sees the write while ours is still open: no transaction is held.
  EXPECT_EQ(store_test::query_text(file_, "SELECT value FROM entries WHERE key='_SoundEnable'"),
            "0");
  // WAL mode is recorded in the database file, so a new connection reports it too.
  EXPECT_EQ(store_test::query_text(file_, "PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStoreTest, CheckpointFoldsTheLogIntoTheMainFile) {
  auto s = SqliteStore::open(file_);
  s->set_int("Coins", 250);
  // The store stays open on purpose: closing the last connection makes SQLite checkpoint by
  // itself, which would hide a checkpoint() that did nothing.
  s->checkpoint();
  // A copy of the main file alone, without the log, already holds the write.
  const fs::path copy = dir_ / "copy.sqlite3";
  fs::copy_file(file_, copy);
  EXPECT_EQ(store_test::query_text(copy, "SELECT value FROM entries WHERE key='Coins'"), "250");
}

// The name becomes part of the test's name, so it must be unique and hold no spaces or dashes. The
// reason is a fragment that the error line has to contain.
struct DamagedCase {
  const char* name;
  std::function<void(const fs::path&)> spoil;
  const char* reason;
};

// 200 values of 100 bytes make 20,000 bytes, well over the 12,288 that DamagedPage needs. The
// store closes on return, so the main file is complete when a spoiler reads it.
void write_healthy(const fs::path& file) {
  auto s = SqliteStore::open(file);
  for (int i = 0; i < 200; ++i) s->set_string("key" + std::to_string(i), std::string(100, 'v'));
}

const DamagedCase kDamaged[] = {
    {"Garbage", [](const fs::path& f) { store_test::write_bytes(f, std::string(3000, '\x5a')); },
     "not a database"},
    {"ForeignSchema",
     [](const fs::path& f) {
       store_test::run_sql(f, "CREATE TABLE scores (who TEXT, points INTEGER);"
                              "INSERT INTO scores VALUES ('ann', 3)");
     },
     "not a Decant store"},
    {"DamagedPage",
     [](const fs::path& f) {
       write_healthy(f);
       auto bytes = store_test::read_bytes(f);
       // Keeps the loop from writing past the end of a short file. A failed ASSERT here leaves the
       // lambda, not the test.
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // The first 4096 bytes, header included, stay intact, so the file still passes for a
       // database and it takes the integrity check to find the damage.
       for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
       store_test::write_bytes(f, bytes);
     },
     "integrity check failed"},
    {"NewerVersion",
     [](const fs::path& f) {
       write_healthy(f);
       store_test::run_sql(f, "PRAGMA user_version = 9");
     },
     "unknown store version 9"},
    {"ChangedLayout",
     [](const fs::path& f) {
       write_healthy(f);
       // Replacing the table leaves user_version alone, so the table's shape has to give the file
       // away.
       store_test::run_sql(f, "DROP TABLE entries; CREATE TABLE entries (key TEXT, value)");
     },
     "another layout"},
};

class SqliteStoreDamaged : public SqliteStoreTest,
                           public testing::WithParamInterface<DamagedCase> {};

TEST_P(SqliteStoreDamaged, IsMovedAsideIntactAndAFreshStoreWorks) {
  GetParam().spoil(file_);
  const std::string spoiled = store_test::read_bytes(file_);
  // A log beside the file has to move with it; left behind, it would belong by name to the fresh
  // store.
  store_test::write_bytes(fs::path(file_.string() + "-wal"), "stale log");

  testing_support::LogWatcher log;
  {
    auto s = SqliteStore::open(file_);
    ASSERT_TRUE(on_disk(*s));
    // Spoilers that start from write_healthy() had this key, so finding it would mean the old
    // content was still in use.
    EXPECT_FALSE(s->has_key("key1"));
    s->set_int("Easy_Level_Complete", 2);
  }

  // The file and its companions (a -shm may have joined them) sit side by side.
  const auto moved = moved_aside();
  ASSERT_FALSE(moved.empty());
  const fs::path backup = moved[0];
  // rfind() from position 0 can match only at the start, which makes it a prefix test.
  EXPECT_EQ(backup.filename().string().rfind("store.sqlite3.corrupt-", 0), 0u);
  for (const auto& p : moved) EXPECT_EQ(p.string().rfind(backup.string(), 0), 0u) << p;
  EXPECT_EQ(store_test::read_bytes(backup), spoiled);
  EXPECT_EQ(store_test::read_bytes(backup.string() + "-wal"), "stale log");

  ASSERT_EQ(log.errors().size(), 1u);
  const std::string line = log.errors()[0];
  EXPECT_NE(line.find(file_.string()), std::string::npos) << line;
  EXPECT_NE(line.find(backup.string()), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;

  // The fresh store is a healthy one: it reopens quietly with its write.
  log.clear();
  auto again = SqliteStore::open(file_);
  EXPECT_EQ(again->get_int("Easy_Level_Complete"), 2);
  EXPECT_TRUE(log.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreDamaged, testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstBackup) {
  testing_support::LogWatcher log;
  log.expect_error("was unreadable (file is not a database)");
  // The contents differ so that the last comparison can tell both were kept. The openings follow
  // each other at once, so the backups need distinct names even moments apart.
  for (const char* content : {"first garbage", "second garbage"}) {
    store_test::write_bytes(file_, std::string(content) + std::string(2000, '#'));
    // The returned store is destroyed at once, which closes the file before the next round
    // overwrites it.
    SqliteStore::open(file_);
  }
  const auto moved = moved_aside();
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_NE(store_test::read_bytes(moved[0]), store_test::read_bytes(moved[1]));
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndMemoryStandsIn) {
  // A directory where the file should be: nothing to repair, and nothing may be moved.
  fs::create_directory(file_);
  testing_support::LogWatcher log;
  auto s = SqliteStore::open(file_);
  EXPECT_FALSE(on_disk(*s));
  s->set_int("Coins", 3);
  EXPECT_EQ(s->get_int("Coins"), 3);
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_TRUE(moved_aside().empty());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find("memory"), std::string::npos) << log.errors()[0];
}

TEST_F(SqliteStoreTest, AValueEditedToAnotherTypeReadsAsTheFallbackAndNamesTheKey) {
  SqliteStore::open(file_)->set_int("k", 1);
  // 4294967296 is 2^32, too large for a 32-bit int; the others are a blob and a real. None of them
  // is text either, so both getters must fall back.
  for (const char* value : {"4294967296", "x'00ff'", "2.5"}) {
    ASSERT_EQ(store_test::run_sql(file_, std::string("UPDATE entries SET value = ") + value),
              SQLITE_OK);
    // A new watcher each round empties the capture, so the first error belongs to this value.
    testing_support::LogWatcher log;
    auto s = SqliteStore::open(file_);
    EXPECT_TRUE(s->has_key("k"));
    EXPECT_EQ(s->get_int("k", -3), -3) << value;
    EXPECT_EQ(s->get_string("k", "fb"), "fb") << value;
    ASSERT_FALSE(log.errors().empty());
    EXPECT_NE(log.errors()[0].find("\"k\""), std::string::npos) << log.errors()[0];
  }
}

}  // namespace
