// The player's store as it may be found on disk, edited by hand or by another program: any
// value of any SQLite type under any key reads as a value or as the fallback, never a crash.
//
// Input, one entry a line: KEY, a tab, a type letter (i integer, r real, t text, b blob,
// n null), a tab, the value.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/store/SqliteStore.h"
#include "engine/store/StoreSchema.h"
#include "fuzz/FuzzInput.h"

namespace {

struct Entry {
  std::string key;
  char type;
  std::string value;
};

std::vector<Entry> entries_of(std::string_view text) {
  std::vector<Entry> out;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string_view::npos) to = text.size();
    const std::string_view line = text.substr(from, to - from);
    from = to + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab + 2 > line.size()) continue;
    const std::string_view rest = line.substr(tab + 2);
    out.push_back({std::string(line.substr(0, tab)), line[tab + 1],
                   std::string(rest.empty() ? rest : rest.substr(1))});
  }
  return out;
}

void bind_value(sqlite3_stmt* insert, const Entry& e) {
  switch (e.type) {
    case 'i':
      sqlite3_bind_int64(insert, 2, std::strtoll(e.value.c_str(), nullptr, 10));
      break;
    case 'r':
      sqlite3_bind_double(insert, 2, std::strtod(e.value.c_str(), nullptr));
      break;
    case 'b':
      sqlite3_bind_blob(insert, 2, e.value.data(), static_cast<int>(e.value.size()),
                        SQLITE_TRANSIENT);
      break;
    case 'n':
      sqlite3_bind_null(insert, 2);
      break;
    default:
      sqlite3_bind_text(insert, 2, e.value.data(), static_cast<int>(e.value.size()),
                        SQLITE_TRANSIENT);
  }
}

// Writes the entries straight into a fresh store file, past the store's own type checks.
void write_file(const std::filesystem::path& file, const std::vector<Entry>& entries) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string error;
  engine::store_schema::create(db, error);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1, &insert,
                     nullptr);
  for (const Entry& e : entries) {
    sqlite3_bind_text(insert, 1, e.key.data(), static_cast<int>(e.key.size()), SQLITE_TRANSIENT);
    bind_value(insert, e);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

std::filesystem::path scratch_dir() {
  const std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  return base / ("decant-fuzz-store-" + std::to_string(::getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Entry> entries = entries_of(fuzz::text_of(data, size));
  static const std::filesystem::path dir = scratch_dir();
  // A store judged damaged is moved aside beside it, so each run starts in an empty folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  write_file(dir / "store.sqlite3", entries);
  const auto store = engine::SqliteStore::open(dir / "store.sqlite3");
  for (const Entry& e : entries) {
    store->has_key(e.key);
    store->get_int(e.key, -1);
    store->get_string(e.key, "fallback");
  }
  for (const char* key : {"Easy_Level_Complete", "Normal_Level_Complete", "Hard_Level_Complete"})
    store->get_int(key);
  return 0;
}
