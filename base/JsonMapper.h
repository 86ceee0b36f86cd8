#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "base/JsonError.h"
#include "base/JsonObject.h"
#include "base/JsonRead.h"
#include "base/JsonValue.h"

namespace engine {

// The way into JSON: parse a text, then read records from its values by field name.
class JsonMapper {
 public:
  // Lists and objects may nest this deep and no deeper. Our files need five levels; a text
  // nested thousands deep would exhaust the stack of every walk over its document.
  static constexpr int kMaxDepth = 64;

  // Parses `text`; `source` (a file name) starts every message about it. Throws JsonError with
  // the line and column of the first fault when the text is not JSON or nests deeper than
  // kMaxDepth.
  static JsonValue parse(std::string_view text, std::string source);

  // The document itself, for readers that compare documents or need the members in the
  // file's order; the same checks and messages as parse.
  static nlohmann::json document(std::string_view text, const std::string& source);
  static nlohmann::ordered_json ordered_document(std::string_view text, const std::string& source);
};

}  // namespace engine
