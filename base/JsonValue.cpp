/*
 * Each read checks the kind of its node first and throws the error that mismatch builds when it
 * does not fit, so a string is never turned into a number; as_double alone is wider and takes
 * integers too. Elements and members come out as new values that share the tree, point at their
 * own node inside it and extend the parent's path. Those node pointers are good only while the
 * tree lives, which the shared pointer ensures.
 */
#include "base/JsonValue.h"

#include <limits>

#include "base/Excerpt.h"
#include "base/JsonObject.h"
#include "base/JsonTree.h"

namespace engine {
namespace {

// Tells whether a key can stand in a path unquoted. A leading digit passes; an empty key does not,
// as it would leave nothing to see after the dot.
bool plain_key(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

JsonValue::JsonValue(std::shared_ptr<const JsonTree> tree, const nlohmann::json* node,
                     std::string path)
    : tree_(std::move(tree)), node_(node), path_(std::move(path)) {}

const std::string& JsonValue::source() const { return tree_->source; }

bool JsonValue::is_null() const { return node_->is_null(); }

bool JsonValue::as_bool() const {
  if (!node_->is_boolean()) throw mismatch("true or false");
  return node_->get<bool>();
}

std::int32_t JsonValue::as_int32() const {
  if (!node_->is_number_integer()) throw mismatch("an integer");
  constexpr auto low = std::numeric_limits<std::int32_t>::min();
  constexpr auto high = std::numeric_limits<std::int32_t>::max();
  // The parser stores non-negative integers as unsigned. Read as int64, 18446744073709551615 would
  // become -1 and pass the range check below, so this case is compared unsigned.
  if (node_->is_number_unsigned()) {
    if (node_->get<std::uint64_t>() > static_cast<std::uint64_t>(high))
      throw mismatch("a 32-bit integer");
    return static_cast<std::int32_t>(node_->get<std::uint64_t>());
  }
  const auto v = node_->get<std::int64_t>();
  if (v < low || v > high) throw mismatch("a 32-bit integer");
  return static_cast<std::int32_t>(v);
}

double JsonValue::as_double() const {
  if (!node_->is_number()) throw mismatch("a number");
  return node_->get<double>();
}

std::string JsonValue::as_string() const {
  if (!node_->is_string()) throw mismatch("a string");
  return node_->get<std::string>();
}

std::vector<JsonValue> JsonValue::as_array() const {
  if (!node_->is_array()) throw mismatch("an array");
  std::vector<JsonValue> out;
  out.reserve(node_->size());
  for (std::size_t i = 0; i < node_->size(); ++i)
    out.push_back(JsonValue(tree_, &(*node_)[i], path_ + "[" + std::to_string(i) + "]"));
  return out;
}

JsonObject JsonValue::as_object() const {
  if (!node_->is_object()) throw mismatch("an object");
  return JsonObject(*this);
}

JsonValue JsonValue::member(const std::string& key, const nlohmann::json* node) const {
  std::string path = path_;
  // Under "levels[3]" the key "map" gives levels[3].map, and "a b" gives levels[3]["a b"], quoted
  // and escaped by dump. At the root a plain key gets no dot.
  if (plain_key(key)) {
    path += path.empty() ? key : "." + key;
  } else {
    path += "[" + nlohmann::json(key).dump() + "]";
  }
  return JsonValue(tree_, node, std::move(path));
}

JsonError JsonValue::mismatch(const std::string& expected) const {
  const std::string where = path_.empty() ? "the document root" : path_;
  return JsonError::mismatch(source(), path_,
                             where + " is " + describe() + "; expected " + expected);
}

std::string JsonValue::describe() const {
  switch (node_->type()) {
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      // The dump keeps the quotes, so the string "3" cannot be mistaken for the number 3.
      return "the string " + excerpt(node_->dump());
    default:
      return excerpt(node_->dump());
  }
}

}  // namespace engine
