#pragma once
#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace engine {

struct SqliteCloser {
  // close_v2 so a statement finalised late cannot make the close fail and leak.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// One run of a prepared statement: binds parameters and, when it goes out of scope,
// resets the statement and drops its bindings so it is ready to reuse and keeps no
// pointer into text the caller is about to free.
class SqliteRun {
 public:
  explicit SqliteRun(const SqliteStatement& stmt) : stmt_(stmt.get()) {}
  ~SqliteRun() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  SqliteRun(const SqliteRun&) = delete;
  SqliteRun& operator=(const SqliteRun&) = delete;

  // The text is not copied: it must outlive this run.
  SqliteRun& bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, and an empty view may carry one.
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    return *this;
  }
  SqliteRun& bind(int index, int value) {
    sqlite3_bind_int(stmt_, index, value);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return sqlite3_step(stmt_); }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace engine
