/*
 * Forwards typed reads and writes to the process's key-value store, asking for the current store
 * on each call and holding no values itself.
 */
#include "newscrepts/Ppref_Manager.h"

#include "platform/KeyValueStore.h"

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::current(); }

}  // namespace

void Ppref_Manager::SetString(const std::string& k, const std::string& v) {
  Store().set_string(k, v);
}

std::string Ppref_Manager::GetString(const std::string& key1, const std::string& def1) {
  return Store().get_string(key1, def1);
}

void Ppref_Manager::SetInt(const std::string& k, std::int32_t v) { Store().set_int(k, v); }

std::int32_t Ppref_Manager::GetInt(const std::string& k, std::int32_t dVal) {
  return Store().get_int(k, dVal);
}

// Settings and saved boards share this store, so they go too, not only values written through this
// class.
void Ppref_Manager::Clear() { Store().delete_all(); }

bool Ppref_Manager::HasKey(const std::string& key1) { return Store().has_key(key1); }

bool Ppref_Manager::GetBool(const std::string& key1, bool def1) {
  // The default travels as 1 or 0, so an absent key compares back to `def1`.
  return GetInt(key1, def1 ? 1 : 0) == 1;
}

void Ppref_Manager::SetBool(const std::string& key1, bool val1) { SetInt(key1, val1 ? 1 : 0); }
