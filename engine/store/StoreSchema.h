#pragma once
#include <sqlite3.h>

#include <string>

namespace engine {

// The layout of our store file. The file carries our application id and a schema
// version in its header, so a database of another program, or of a later version of
// ours, is recognised instead of being written into.
namespace store_schema {

enum class Verdict {
  Fresh,     // empty: lay the schema out
  Ours,      // a store of this version, intact
  Damaged,   // not a database, failing its check, or someone else's layout
  Unusable,  // cannot be read at all (I/O, permissions); nothing is known about it
};

struct Check {
  Verdict verdict;
  std::string reason;
};

// Reads the file behind `db` without writing to it and says what it is.
Check inspect(sqlite3* db);
// Lays the schema out in a fresh file; false with `error` when that fails.
bool create(sqlite3* db, std::string& error);

inline constexpr const char* kRead = "SELECT value FROM entries WHERE key = ?1";
inline constexpr const char* kWrite =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
inline constexpr const char* kRemove = "DELETE FROM entries WHERE key = ?1";
inline constexpr const char* kRemoveAll = "DELETE FROM entries";

}  // namespace store_schema
}  // namespace engine
