#include "engine/store/SqliteStore.h"

#include <limits>
#include <utility>

#include "engine/store/MemoryStore.h"
#include "engine/store/MoveAside.h"
#include "engine/store/StoreSchema.h"
#include "engine/store/WalCheck.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Long enough to ride out a second copy of the game finishing a write, short enough
// that a stuck one does not freeze this one for long.
constexpr int kBusyTimeoutMs = 500;

std::unique_ptr<KeyValueStore> in_memory(const std::string& why) {
  Log::error(why + "; progress is kept in memory only and will be lost on exit");
  return std::make_unique<MemoryStore>();
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, SqliteDatabase db)
    : file_(std::move(file)), db_(std::move(db)) {}

std::unique_ptr<KeyValueStore> SqliteStore::open(const std::filesystem::path& file) {
  check_log(file);
  auto first = attempt(file);
  if (first.store) return std::move(first.store);
  const std::string name = file.string();
  if (!first.damaged) return in_memory("Cannot open the store " + name + ": " + first.reason);

  std::string error;
  const auto moved = move_aside(file, error);
  if (!moved)
    return in_memory("The store " + name + " is unreadable (" + first.reason +
                     ") and could not be moved aside: " + error);
  auto fresh = attempt(file);
  if (!fresh.store)
    return in_memory("The store " + name + " was unreadable (" + first.reason +
                     ") and was moved to " + moved->string() +
                     ", but a fresh store could not be created: " + fresh.reason);
  Log::error("The store " + name + " was unreadable (" + first.reason + "); moved it to " +
             moved->string() + " and started a fresh store");
  return std::move(fresh.store);
}

void SqliteStore::check_log(const std::filesystem::path& file) {
  // Read before SQLite opens the file: its recovery drops damaged frames without a word and
  // the next write overwrites them, so this is the one moment to say so and keep a copy.
  std::filesystem::path wal = file;
  wal += "-wal";
  const std::optional<WalDamage> damage = check_wal(wal);
  if (!damage) return;
  std::string error;
  const auto copy = copy_aside(wal, error);
  Log::error("Store " + file.string() + ": its write-ahead log " + wal.string() + " is damaged (" +
             damage->reason + "), so the changes saved in it from there on are lost; " +
             (copy ? "a copy of the log is kept at " + copy->string() : error));
}

SqliteStore::Attempt SqliteStore::attempt(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDatabase db(raw);
  if (rc != SQLITE_OK) return {nullptr, false, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
  // Until the file has passed its check, closing must not fold a log into it: a file we
  // reject is moved aside exactly as we found it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, false, "the file is read-only"};
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

  const auto check = store_schema::inspect(db.get());
  if (check.verdict == store_schema::Verdict::Damaged) return {nullptr, true, check.reason};
  if (check.verdict == store_schema::Verdict::Unusable) return {nullptr, false, check.reason};

  // Where WAL cannot work (no shared memory on the file system) SQLite keeps its rollback
  // journal; slower writes beat losing the store, so that is not an error.
  std::string error;
  if (sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
                   nullptr, nullptr) != SQLITE_OK)
    return {nullptr, false, sqlite3_errmsg(db.get())};
  if (check.verdict == store_schema::Verdict::Fresh && !store_schema::create(db.get(), error))
    return {nullptr, false, error};
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  std::unique_ptr<SqliteStore> store(new SqliteStore(file, std::move(db)));
  if (!store->prepare_statements(error)) return {nullptr, false, error};
  return {std::move(store), false, ""};
}

bool SqliteStore::prepare_statements(std::string& error) {
  const std::pair<SqliteStatement*, const char*> all[] = {
      {&read_, store_schema::kRead},
      {&write_, store_schema::kWrite},
      {&remove_, store_schema::kRemove},
      {&remove_all_, store_schema::kRemoveAll},
  };
  for (const auto& [stmt, sql] : all) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    stmt->reset(raw);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_.get());
      return false;
    }
  }
  return true;
}

void SqliteStore::report(const std::string& failed_action) const {
  Log::error("Store " + file_.string() + ": cannot " + failed_action + ": " +
             sqlite3_errmsg(db_.get()));
}

std::optional<KeyValueStore::Value> SqliteStore::read(std::string_view key) {
  SqliteRun run(read_);
  const int rc = run.bind(1, key).step();
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    report("read key " + quoted(key));
    return std::nullopt;
  }
  switch (sqlite3_column_type(run.get(), 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(run.get(), 0);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(v));
      break;
    }
    case SQLITE_TEXT: {
      // Text first, then its length: the length call may convert the text in place.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(run.get(), 0));
      return Value(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(run.get(), 0))));
    }
    default:
      break;
  }
  // Only an edited file gets here; the caller's fallback is the safe answer.
  Log::error("Store " + file_.string() + ": key " + quoted(key) +
             " holds neither a 32-bit integer nor a text; using the default");
  return std::nullopt;
}

bool SqliteStore::contains(std::string_view key) {
  SqliteRun run(read_);
  const int rc = run.bind(1, key).step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) report("look up key " + quoted(key));
  return rc == SQLITE_ROW;
}

void SqliteStore::write(std::string_view key, const Value& value) {
  SqliteRun run(write_);
  run.bind(1, key);
  std::visit([&run](const auto& v) { run.bind(2, v); }, value);
  if (run.step() != SQLITE_DONE) {
    report("save key " + quoted(key));
    group_failed_ = true;
  }
}

void SqliteStore::remove(std::string_view key) {
  SqliteRun run(remove_);
  if (run.bind(1, key).step() != SQLITE_DONE) {
    report("delete key " + quoted(key));
    group_failed_ = true;
  }
}

void SqliteStore::remove_all() {
  SqliteRun run(remove_all_);
  if (run.step() != SQLITE_DONE) {
    report("delete every key");
    group_failed_ = true;
  }
}

bool SqliteStore::run_sql(const char* sql, const std::string& action) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  report(action);
  return false;
}

bool SqliteStore::begin_group() {
  // Immediate: the write lock is taken now, so no later write of the group can be refused
  // for another writer and leave half a group behind.
  group_failed_ = false;
  return run_sql("BEGIN IMMEDIATE", "begin a group of writes");
}

bool SqliteStore::keep_group() {
  // One write of the group that failed makes the rest a half we must not keep.
  if (!group_failed_ && run_sql("COMMIT", "save a group of writes")) return true;
  drop_group();
  return false;
}

void SqliteStore::drop_group() {
  // A failed COMMIT may already have rolled back; then there is nothing left to drop.
  if (sqlite3_get_autocommit(db_.get()) == 0) run_sql("ROLLBACK", "drop a group of writes");
}

void SqliteStore::fold_log() {
  // Passive: folds what no reader needs and never waits, so a scene change cannot stall.
  const int rc =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY)
    Log::error("Store " + file_.string() + ": checkpoint failed: " + sqlite3_errmsg(db_.get()));
}

}  // namespace engine
