#include "platform/JsonMapper.h"

#include <algorithm>

#include "engine/core/JsonTree.h"

namespace engine {
namespace {

// The parser's text without its "[json.exception...] " tag and its own "parse error at line
// L, column C: " prefix; we put the position in front ourselves so it reads like a compiler's.
std::string detail_of(std::string what) {
  if (what.starts_with("[")) {
    const auto tag_end = what.find("] ");
    if (tag_end != std::string::npos) what.erase(0, tag_end + 2);
  }
  if (what.starts_with("parse error at line ")) {
    const auto colon = what.find(": ");
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

}  // namespace

JsonValue JsonMapper::parse(std::string_view text, std::string source) {
  auto tree = std::make_shared<JsonTree>();
  tree->source = std::move(source);
  try {
    tree->root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // `byte` is the 1-based offset of the last character read, one past the end when the
    // text ran out.
    const std::size_t offset = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const auto line_start = before.rfind('\n');
    const auto column = line_start == std::string_view::npos ? offset + 1 : offset - line_start;
    throw JsonError::syntax(tree->source, static_cast<int>(line), static_cast<int>(column),
                            detail_of(e.what()));
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double; the parser gives no position for it.
    throw JsonError::syntax(tree->source, 0, 0, detail_of(e.what()));
  }
  const nlohmann::json* root = &tree->root;
  return JsonValue(std::move(tree), root, "");
}

}  // namespace engine
