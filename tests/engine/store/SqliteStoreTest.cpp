/*
 * Checks what the file-backed store leaves on disk: values across a reopen, commits seen by a
 * second connection, checkpoints, damaged logs and damaged files. A typical case writes through
 * one store, closes it or copies its files, alters the bytes or the SQL content, and opens the
 * result again. Because open() can answer with a store held in memory, several tests check the
 * concrete type first; without that, a pass would prove nothing about the file. The log is then
 * read to see how often and in what words a problem was reported.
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
  // Built from dir_, so it must stay declared after it. Stores are locals of the test bodies and
  // therefore close before dir_ removes the directory.
  fs::path file_ = dir_ / "store.sqlite3";

  static bool on_disk(const KeyValueStore& s) {
    return dynamic_cast<const SqliteStore*>(&s) != nullptr;
  }
  std::vector<fs::path> moved_aside() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos)
        found.push_back(e.path());
    // A name sorts ahead of the same name with a suffix, so a backup comes before its own "-wal"
    // and callers can take the first entry as the database file.
    std::sort(found.begin(), found.end());
    return found;
  }
};

// The inner blocks close their store before the next open, so the values checked come from the
// file and not from a live object.
TEST_F(SqliteStoreTest, ValuesSurviveCloseAndReopen) {
  {
    auto s = SqliteStore::open(file_);
    ASSERT_TRUE(on_disk(*s));
    s->set_int("Easy_Level_Complete", 4);
    s->set_int("Easy_Level_Complete", 5);
    s->set_string("name", "first");
    // Text replaced by a number: after reopening, name must read as 8 and its old text must not
    // come back.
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
  // WAL mode is recorded in the database file itself, which is why a separate connection can
  // report it.
  EXPECT_EQ(store_test::query_text(file_, "PRAGMA journal_mode"), "wal");
}

TEST_F(SqliteStoreTest, AGroupOfWritesReachesTheFileOnlyWhenKeptWhole) {
  auto s = SqliteStore::open(file_);
  // A missing row becomes 'absent', which keeps it apart from the "<error>" that query_text gives
  // when the query itself fails. The key is pasted into the SQL, so it must not contain a quote.
  const auto on_file = [this](const std::string& key) {
    return store_test::query_text(
        file_, "SELECT coalesce((SELECT value FROM entries WHERE key='" + key + "'), 'absent')");
  };
  s->write_together([&] {
    s->set_int("Easy_Level_Complete", 4);
    // Another connection sees none of the group while it is open, so a process killed now
    // leaves neither value behind.
    EXPECT_EQ(on_file("Easy_Level_Complete"), "absent");
    s->set_int("Best_Easy_4_Moves", 7);
  });
  EXPECT_EQ(on_file("Easy_Level_Complete"), "4");
  EXPECT_EQ(on_file("Best_Easy_4_Moves"), "7");
}

TEST_F(SqliteStoreTest, CheckpointFoldsTheLogIntoTheMainFile) {
  auto s = SqliteStore::open(file_);
  s->set_int("Coins", 250);
  s->checkpoint();
  // A copy of the main file alone, without the log, already holds the write.
  const fs::path copy = dir_ / "copy.sqlite3";
  // The copy is taken while the store is open, because SQLite also folds the log in when the last
  // connection closes, and that would hide a checkpoint that did nothing.
  fs::copy_file(file_, copy);
  EXPECT_EQ(store_test::query_text(copy, "SELECT value FROM entries WHERE key='Coins'"), "250");
}

// The store file and its log as a game killed in play leaves them: copied while the store
// that wrote them is still open, so the log is not folded in.
void killed_with(const fs::path& file, const std::function<void(KeyValueStore&)>& play) {
  // Writing under another name gives the copies a log that no connection is using. Both copies
  // must be made before s is destroyed. The -shm file is not copied, so the next open has to
  // recover from the log alone.
  const fs::path live = file.parent_path() / ("live-" + file.filename().string());
  auto s = SqliteStore::open(live);
  play(*s);
  fs::copy_file(live, file);
  fs::copy_file(fs::path(live.string() + "-wal"), fs::path(file.string() + "-wal"));
}

TEST_F(SqliteStoreTest, ALogWhoseSavedChangesWouldBeDroppedIsReportedInOneLineAndKept) {
  const auto progress = [](KeyValueStore& s) { s.set_int("Easy_Level_Complete", 7); };
  // A checkpoint restarts the log, so what follows is written over older frames.
  const auto after_restart = [](KeyValueStore& s) {
    // Thirty commits make the log longer than the single one after the checkpoint, so old frames
    // remain behind the new ones and must not be mistaken for lost changes.
    for (int i = 0; i < 30; ++i) s.set_int("key" + std::to_string(i), i);
    s.checkpoint();
    s.set_int("Easy_Level_Complete", 7);
  };
  // Flips one bit, counted back from the end. A log frame is a 24-byte header and then a page,
  // 4096 bytes here. So 100 lands in the last page's data, while 4096 + 24 - 9 = 4111 lands 4120 -
  // 4111 = 9 bytes into the last frame, inside its salt.
  const auto flip = [](std::size_t at_from_end) {
    return [at_from_end](std::string& wal) { wal[wal.size() - at_from_end] ^= 0x40; };
  };
  // The expected progress is 7 when the last commit is recovered. Otherwise it is 0, the fallback
  // for an absent key, because no earlier commit wrote that key.
  const struct {
    const char* name;
    std::function<void(KeyValueStore&)> play;
    std::function<void(std::string&)> spoil;
    int progress;
    const char* reason;  // empty when nothing saved was lost
  } cases[] = {
      {"intact", progress, [](std::string&) {}, 7, ""},
      {"intact after a restart of the log", after_restart, [](std::string&) {}, 7, ""},
      {"last page damaged", progress, flip(100), 0, "fails its check"},
      {"header damaged", progress, [](std::string& wal) { wal[13] ^= 1; }, 0,
       "its header is damaged"},
      // The salt is outside the checksum: the last frame looks like one left from before a
      // restart of the log, but its sum follows on from the frames before it.
      {"last frame's salt damaged", progress, flip(4096 + 24 - 9), 0, "fails its check"},
      // A write cut off before its commit was never saved: nothing to report.
      {"last frame cut off", progress, [](std::string& wal) { wal.resize(wal.size() - 100); }, 0,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own directory: the file names repeat, and fs::copy_file fails when its
    // target already exists.
    const store_test::TempDir dir;
    const fs::path file = dir / "store.sqlite3";
    const fs::path wal = file.string() + "-wal";
    killed_with(file, c.play);
    std::string bytes = store_test::read_bytes(wal);
    c.spoil(bytes);
    store_test::write_bytes(wal, bytes);

    testing_support::LogWatcher log;
    auto s = SqliteStore::open(file);
    ASSERT_TRUE(on_disk(*s));
    EXPECT_EQ(s->get_int("Easy_Level_Complete"), c.progress);
    if (!*c.reason) {
      EXPECT_TRUE(log.errors().empty()) << log.errors().front();
      continue;
    }
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string line = log.errors()[0];
    EXPECT_TRUE(line.starts_with("Store " + file.string() + ": its write-ahead log " +
                                 wal.string() + " is damaged ("))
        << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    // The damaged log as it was found, for whoever wants to dig the changes out of it.
    const std::size_t at = line.find("kept at ");
    ASSERT_NE(at, std::string::npos) << line;
    // "kept at " is 8 characters long, so the rest of the line must be exactly the path. With
    // anything after it, read_bytes would find no such file and return an empty string.
    EXPECT_EQ(store_test::read_bytes(line.substr(at + 8)), bytes);
  }
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The reason is a fragment that the log line has to contain.
struct DamagedCase {
  const char* name;
  std::function<void(const fs::path&)> spoil;
  const char* reason;
};

// The values alone take 200 * 100 = 20000 bytes, more than the 3 * 4096 = 12288 that the
// DamagedPage case needs. Closing the store on return folds the log in, so later edits to the main
// file meet the real data.
void write_healthy(const fs::path& file) {
  auto s = SqliteStore::open(file);
  for (int i = 0; i < 200; ++i) s->set_string("key" + std::to_string(i), std::string(100, 'v'));
}

const DamagedCase kDamaged[] = {
    {"Garbage", [](const fs::path& f) { store_test::write_bytes(f, std::string(3000, '\x5a')); },
     "not a database"},
    {"ForeignSchema",
     [](const fs::path& f) {
       // This is a sound SQLite file, so it has to be refused for its tables and not for its
       // format.
       store_test::run_sql(f,
                           "CREATE TABLE scores (who TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('ann', 3)");
     },
     "not a Decant store"},
    {"DamagedPage",
     [](const fs::path& f) {
       write_healthy(f);
       auto bytes = store_test::read_bytes(f);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites the second and third pages but spares the first, which holds the file header
       // and the root of the schema. The file still looks like a database until its pages are
       // checked.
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
       // Remaking the table leaves the file's user_version as it was, so the columns are all that
       // differs from a healthy store.
       store_test::run_sql(f, "DROP TABLE entries; CREATE TABLE entries (key TEXT, value)");
     },
     "another layout"},
};

class SqliteStoreDamaged : public SqliteStoreTest,
                           public testing::WithParamInterface<DamagedCase> {};

TEST_P(SqliteStoreDamaged, IsMovedAsideIntactAndAFreshStoreWorks) {
  GetParam().spoil(file_);
  const std::string spoiled = store_test::read_bytes(file_);
  // A log left in place would sit beside the fresh database under the name SQLite looks for, so it
  // has to move together with the file it belonged to.
  store_test::write_bytes(fs::path(file_.string() + "-wal"), "stale log");

  testing_support::LogWatcher log;
  {
    auto s = SqliteStore::open(file_);
    ASSERT_TRUE(on_disk(*s));
    // In the NewerVersion case key1 is still in the old file, so its absence shows a new store and
    // not a repaired one.
    EXPECT_FALSE(s->has_key("key1"));
    s->set_int("Easy_Level_Complete", 2);
  }

  // The file and its companions (a -shm may have joined them) sit side by side.
  const auto moved = moved_aside();
  ASSERT_FALSE(moved.empty());
  const fs::path backup = moved[0];
  // rfind with position 0 can match only at the start, which makes it a prefix test.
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
  for (const char* content : {"first garbage", "second garbage"}) {
    store_test::write_bytes(file_, std::string(content) + std::string(2000, '#'));
    // The returned store is a temporary and closes at the end of this statement, before the next
    // round overwrites the file.
    SqliteStore::open(file_);
  }
  const auto moved = moved_aside();
  ASSERT_EQ(moved.size(), 2u);
  // The count alone would also fit two copies of the same garbage, so the contents are compared
  // too.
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
  // An integer, a blob and a real that do not fit the store's two types. 4294967296 is 2^32, whose
  // low 32 bits are zero, so plain narrowing would give 0 where the test demands the fallback -3.
  for (const char* value : {"4294967296", "x'00ff'", "2.5"}) {
    ASSERT_EQ(store_test::run_sql(file_, std::string("UPDATE entries SET value = ") + value),
              SQLITE_OK);
    testing_support::LogWatcher log;
    auto s = SqliteStore::open(file_);
    EXPECT_TRUE(s->has_key("k"));
    EXPECT_EQ(s->get_int("k", -3), -3) << value;
    EXPECT_EQ(s->get_string("k", "fb"), "fb") << value;
    // Both reads above may report the value, so the number of lines is left open and only the
    // first is examined.
    ASSERT_FALSE(log.errors().empty());
    EXPECT_NE(log.errors()[0].find("\"k\""), std::string::npos) << log.errors()[0];
  }
}

}  // namespace
