#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace engine {

// How a value of type T is read from JSON. For a record R, add `template <> struct JsonRead<R>`
// with `static R from(const JsonValue&)`; JsonObject::fill and lists of R then use it.
template <class T>
struct JsonRead;

template <>
struct JsonRead<bool> {
  static bool from(const JsonValue& value) { return value.as_bool(); }
};

template <>
struct JsonRead<std::int32_t> {
  static std::int32_t from(const JsonValue& value) { return value.as_int32(); }
};

template <>
struct JsonRead<double> {
  static double from(const JsonValue& value) { return value.as_double(); }
};

template <>
struct JsonRead<std::string> {
  static std::string from(const JsonValue& value) { return value.as_string(); }
};

template <class T>
struct JsonRead<std::vector<T>> {
  static std::vector<T> from(const JsonValue& value) {
    std::vector<T> out;
    for (const JsonValue& element : value.as_array()) out.push_back(JsonRead<T>::from(element));
    return out;
  }
};

}  // namespace engine
