#include "engine/store/StoreSchema.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "engine/store/SqliteHandles.h"

namespace engine::store_schema {
namespace {

// "DcNt" in the header's application-id field.
constexpr std::int64_t kApplicationId = 0x44634E74;
constexpr std::int64_t kVersion = 1;

// STRICT with an ANY column keeps each value exactly as bound: in an ordinary table a
// declared type would convert the string "12" to the integer 12 (or the reverse), and
// the key's type would be lost.
constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) "
    "STRICT, WITHOUT ROWID";

bool is_damage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Check failure(sqlite3* db, int rc) {
  return {is_damage(rc) ? Verdict::Damaged : Verdict::Unusable, sqlite3_errmsg(db)};
}

// The first column of the first row of `sql`; nothing and `rc` set when it fails.
// A query without rows gives an empty text.
std::optional<std::string> first_value(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const SqliteStatement stmt(raw);
  if (rc != SQLITE_OK) return std::nullopt;
  rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_DONE) return std::string();
  if (rc != SQLITE_ROW) return std::nullopt;
  const auto* text = sqlite3_column_text(stmt.get(), 0);
  return std::string(text ? reinterpret_cast<const char*>(text) : "");
}

// The check lists every problem on its own line under a "*** in database main ***"
// heading; one line of it is enough to say why the file was set aside.
std::string first_problem(const std::string& report) {
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = std::min(report.find('\n', start), report.size());
    if (report.compare(start, 3, "***") != 0) return report.substr(start, end - start);
    start = end + 1;
  }
  return report;
}

}  // namespace

Check inspect(sqlite3* db) {
  int rc = SQLITE_OK;
  // quick_check reads every page, so it also finds a file that is not a database.
  const auto integrity = first_value(db, "PRAGMA quick_check", rc);
  if (!integrity) return failure(db, rc);
  if (*integrity != "ok")
    return {Verdict::Damaged, "integrity check failed: " + first_problem(*integrity)};

  constexpr const char* kFacts[] = {
      "SELECT count(*) FROM sqlite_schema",
      "PRAGMA application_id",
      "PRAGMA user_version",
      "SELECT sql FROM sqlite_schema WHERE name = 'entries'",
  };
  std::string facts[std::size(kFacts)];
  for (std::size_t i = 0; i < std::size(kFacts); ++i) {
    auto value = first_value(db, kFacts[i], rc);
    if (!value) return failure(db, rc);
    facts[i] = std::move(*value);
  }
  const auto& [objects, app_id, version, table] = facts;

  if (objects == "0" && app_id == "0") return {Verdict::Fresh, ""};
  if (app_id != std::to_string(kApplicationId))
    return {Verdict::Damaged, "it is not a Decant store (application id " + app_id + ")"};
  if (version != std::to_string(kVersion))
    return {Verdict::Damaged, "unknown store version " + version};
  if (table != kCreateTable) return {Verdict::Damaged, "its entries table has another layout"};
  return {Verdict::Ours, ""};
}

bool create(sqlite3* db, std::string& error) {
  const std::string sql = std::string("BEGIN; ") + kCreateTable +
                          "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kVersion) + "; COMMIT;";
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace engine::store_schema
