#pragma once
#include <optional>
#include <string_view>

#include "base/JsonRead.h"
#include "base/JsonValue.h"

namespace engine {

// A JSON object read by member name. Members nobody asks for are never looked at, so a file
// may carry fields a reader does not know.
class JsonObject {
 public:
  // The member called `key`, or nothing when the object has no such member.
  std::optional<JsonValue> find(std::string_view key) const;

  // Reads member `key` into `out` through JsonRead<T> and returns true; returns false and
  // leaves `out` as it was when the member is absent.
  template <class T>
  bool fill(std::string_view key, T& out) const {
    const std::optional<JsonValue> member = find(key);
    if (!member) return false;
    out = JsonRead<T>::from(*member);
    return true;
  }

  // The same for a field that records its presence: absent leaves `out` empty, so a missing
  // list and an empty one stay apart.
  template <class T>
  bool fill(std::string_view key, std::optional<T>& out) const {
    out.reset();
    const std::optional<JsonValue> member = find(key);
    if (!member) return false;
    out = JsonRead<T>::from(*member);
    return true;
  }

 private:
  friend class JsonValue;
  explicit JsonObject(JsonValue value) : value_(std::move(value)) {}

  JsonValue value_;
};

}  // namespace engine
