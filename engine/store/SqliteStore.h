#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SqliteHandles.h"
#include "platform/KeyValueStore.h"

namespace engine {

// The player's store in one SQLite file, in WAL mode with synchronous=NORMAL: every
// write is its own committed transaction, or one of a group kept as one, so a killed
// process loses at most the write or group in flight and the file always reopens.
class SqliteStore final : public KeyValueStore {
 public:
  // Opens the store at `file`, creating it when missing. A file that is not a store of
  // ours (not a database, damaged, another schema) is moved aside with its companions,
  // one error line names both paths, and a fresh store takes its place. When no file
  // store can be had at all, the error is logged and the result is an in-memory store,
  // so the game always runs. A write-ahead log whose saved changes SQLite would drop as
  // damaged is reported in one line and copied aside first.
  static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);

  const std::filesystem::path& file() const { return file_; }

 protected:
  std::optional<Value> read(std::string_view key) override;
  bool contains(std::string_view key) override;
  void write(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;
  void remove_all() override;
  void fold_log() override;
  bool begin_group() override;
  bool keep_group() override;
  void drop_group() override;

 private:
  struct Attempt {
    std::unique_ptr<SqliteStore> store;
    // The file is not ours to use as it is; moving it aside may help.
    bool damaged = false;
    std::string reason;
  };

  SqliteStore(std::filesystem::path file, SqliteDatabase db);
  // Says in one line when the log beside `file` holds saved changes that the open will drop.
  static void check_log(const std::filesystem::path& file);
  static Attempt attempt(const std::filesystem::path& file);
  bool prepare_statements(std::string& error);
  void report(const std::string& failed_action) const;
  // Runs one statement without results; reports and returns false when it fails.
  bool run_sql(const char* sql, const std::string& action);

  std::filesystem::path file_;
  // Declared before the statements so it is closed after they are finalised.
  SqliteDatabase db_;
  SqliteStatement read_;
  SqliteStatement write_;
  SqliteStatement remove_;
  SqliteStatement remove_all_;
  // A write, removal or clearing has failed since the open group began.
  bool group_failed_ = false;
};

}  // namespace engine
