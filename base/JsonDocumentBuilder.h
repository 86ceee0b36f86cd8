#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Builds a document as the library's own builder does, and also keeps the path to the value
// being read and the offset of a fault, which the library's error for a number too large to
// hold has not got.
template <class Json>
class JsonDocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Base = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  explicit JsonDocumentBuilder(Json& root) : Base(root, true) {}

  bool null() { return value() && Base::null(); }
  bool boolean(bool v) { return value() && Base::boolean(v); }
  bool number_integer(typename Json::number_integer_t v) {
    return value() && Base::number_integer(v);
  }
  bool number_unsigned(typename Json::number_unsigned_t v) {
    return value() && Base::number_unsigned(v);
  }
  bool number_float(typename Json::number_float_t v, const typename Json::string_t& s) {
    return value() && Base::number_float(v, s);
  }
  bool string(typename Json::string_t& v) { return value() && Base::string(v); }
  bool binary(typename Json::binary_t& v) { return value() && Base::binary(v); }
  bool start_object(std::size_t n) {
    value();
    levels_.push_back({false, 0, {}});
    return Base::start_object(n);
  }
  bool key(typename Json::string_t& k) {
    levels_.back().key = k;
    return Base::key(k);
  }
  bool end_object() {
    levels_.pop_back();
    return Base::end_object();
  }
  bool start_array(std::size_t n) {
    value();
    levels_.push_back({true, 0, {}});
    return Base::start_array(n);
  }
  bool end_array() {
    levels_.pop_back();
    return Base::end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t offset, const std::string& token, const Exception& e) {
    offset_ = offset;
    token_ = token;
    return Base::parse_error(offset, token, e);
  }

  // Characters read when the fault was found, and the token the parser was reading.
  std::size_t fault_offset() const { return offset_; }
  const std::string& fault_token() const { return token_; }
  // The value that was being read, as JsonValue writes paths: "Hard._TGRange", "levels[2]".
  std::string path() const {
    std::string out;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const Level& level = levels_[i];
      // The innermost array's fault is in the element it has not begun yet.
      const bool innermost = i + 1 == levels_.size();
      if (level.array) {
        out += "[" + std::to_string(innermost ? level.count : level.count - 1) + "]";
      } else if (!level.key.empty()) {
        out += (out.empty() ? "" : ".") + level.key;
      }
    }
    return out;
  }

 private:
  struct Level {
    bool array;
    std::size_t count;  // elements begun, in an array
    std::string key;    // the member being read, in an object
  };

  // Counts the element of an array a value begins; always lets the parse go on.
  bool value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    return true;
  }

  std::vector<Level> levels_;
  std::size_t offset_ = 0;
  std::string token_;
};

}  // namespace engine
