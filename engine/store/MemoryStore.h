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
  bool begin_group() override;
  bool keep_group() override;
  void drop_group() override;

 private:
  using Values = std::map<std::string, Value, std::less<>>;
  Values values_;
  // What the store held when the open group began, to go back to if it is dropped.
  std::optional<Values> before_group_;
};

}  // namespace engine
