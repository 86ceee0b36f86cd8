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

}  // namespace engine
