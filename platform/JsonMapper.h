#pragma once
#include <string>
#include <string_view>

#include "platform/JsonError.h"
#include "platform/JsonObject.h"
#include "platform/JsonRead.h"
#include "platform/JsonValue.h"

namespace engine {

// The way into JSON: parse a text, then read records from its values by field name.
class JsonMapper {
 public:
  // Parses `text`; `source` (a file name) starts every message about it. Throws JsonError with
  // the line and column of the first fault when the text is not JSON.
  static JsonValue parse(std::string_view text, std::string source);
};

}  // namespace engine
