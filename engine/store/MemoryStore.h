#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/KeyValueStore.h"

namespace engine {

// A store that lives only as long as the process: for tests, tools, and as the stand-in
// when no file can be opened.
class MemoryStore final : public KeyValueStore {
 protected:
  std::optional<Value> read(std::string_view key) override;
  bool contains(std::string_view key) override;
  void write(std::string_view key, const Value& value) override;
  void remove(std::string_view key) override;
  void remove_all() override;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
