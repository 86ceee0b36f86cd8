#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "base/JsonError.h"

namespace engine {

class JsonObject;
struct JsonTree;

// A read-only view of one value of a parsed document. It keeps the document alive and knows
// its own path, so every read that finds another kind of value can say where and what.
class JsonValue {
 public:
  // Where this value sits, as "levels[3].map[1].values[2]"; empty for the document root.
  const std::string& path() const { return path_; }
  // The name of the text this value was parsed from.
  const std::string& source() const;

  bool is_null() const;

  // Each read throws JsonError with the path, what it found and what it expected when the
  // value is of another kind.
  bool as_bool() const;
  // A JSON integer inside the 32-bit range; 3.0 is a number, not an integer.
  std::int32_t as_int32() const;
  double as_double() const;
  std::string as_string() const;
  // The elements in order, each with its index in its path.
  std::vector<JsonValue> as_array() const;
  JsonObject as_object() const;

 private:
  friend class JsonMapper;
  friend class JsonObject;

  JsonValue(std::shared_ptr<const JsonTree> tree, const nlohmann::json* node, std::string path);
  JsonValue member(const std::string& key, const nlohmann::json* node) const;
  // "<path> is <what it holds>; expected <expected>"
  JsonError mismatch(const std::string& expected) const;
  std::string describe() const;

  std::shared_ptr<const JsonTree> tree_;
  const nlohmann::json* node_;
  std::string path_;
};

}  // namespace engine
