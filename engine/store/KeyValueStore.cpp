/*
 * Turns the typed calls of KeyValueStore into the virtual operations a concrete store supplies,
 * and holds the store the process currently uses. Grouped writes run between begin_group and
 * either keep_group or drop_group, with group_depth_ telling an outer group from a nested one.
 */
#include "platform/KeyValueStore.h"

#include "engine/store/MemoryStore.h"

namespace engine {
namespace {

struct StoreSlot {
  std::unique_ptr<KeyValueStore> installed;
  std::unique_ptr<KeyValueStore> fallback;
};

StoreSlot& slot() {
  static StoreSlot s;
  return s;
}

}  // namespace

int KeyValueStore::get_int(std::string_view key, int fallback) {
  const auto value = read(key);
  // Types are not converted: a key holding the text "12" gives the fallback here, just as a
  // missing key does.
  if (value && std::holds_alternative<int>(*value)) return std::get<int>(*value);
  return fallback;
}

void KeyValueStore::set_int(std::string_view key, int value) { write(key, Value(value)); }

std::string KeyValueStore::get_string(std::string_view key, std::string_view fallback) {
  auto value = read(key);
  if (value && std::holds_alternative<std::string>(*value))
    return std::move(std::get<std::string>(*value));
  return std::string(fallback);
}

void KeyValueStore::set_string(std::string_view key, std::string_view value) {
  write(key, Value(std::string(value)));
}

bool KeyValueStore::has_key(std::string_view key) { return contains(key); }
void KeyValueStore::delete_key(std::string_view key) { remove(key); }
void KeyValueStore::delete_all() { remove_all(); }
void KeyValueStore::checkpoint() { fold_log(); }

bool KeyValueStore::write_together(const std::function<void()>& writes) {
  // A nested call joins the open group, so its true means only that the writes ran; the outermost
  // call decides whether they are kept.
  if (group_depth_ > 0) {
    writes();
    return true;
  }
  // When no group can be opened, `writes` is not run at all.
  if (!begin_group()) return false;
  ++group_depth_;
  try {
    writes();
  } catch (...) {
    --group_depth_;
    drop_group();
    throw;
  }
  --group_depth_;
  return keep_group();
}

KeyValueStore& KeyValueStore::current() {
  auto& s = slot();
  if (s.installed) return *s.installed;
  if (!s.fallback) s.fallback = std::make_unique<MemoryStore>();
  return *s.fallback;
}

std::unique_ptr<KeyValueStore> KeyValueStore::install(std::unique_ptr<KeyValueStore> store) {
  auto& s = slot();
  // The fallback only stands in while nothing is installed; dropping it here means a
  // later uninstall starts from an empty store instead of stale test values.
  s.fallback.reset();
  // After the swap `store` holds the previous store, whose ownership goes to the caller;
  // installing null uninstalls.
  std::swap(s.installed, store);
  return store;
}

}  // namespace engine
