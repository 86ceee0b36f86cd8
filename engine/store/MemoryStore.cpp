/*
 * Keeps the values in an ordered map and makes groups undoable by snapshot: begin_group copies the
 * whole map, writes then change the live one, and drop_group puts the copy back.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

std::optional<KeyValueStore::Value> MemoryStore::read(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryStore::contains(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryStore::write(std::string_view key, const Value& value) {
  const auto it = values_.find(key);
  // The key string is built only for a new entry; lookups compare the view directly through
  // std::less<>.
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
}

void MemoryStore::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::remove_all() { values_.clear(); }

bool MemoryStore::begin_group() {
  before_group_ = values_;
  return true;
}

bool MemoryStore::keep_group() {
  before_group_.reset();
  return true;
}

void MemoryStore::drop_group() {
  // Without a snapshot, the values stay as they are.
  if (before_group_) values_ = std::move(*before_group_);
  before_group_.reset();
}

}  // namespace engine
