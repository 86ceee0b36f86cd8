#include "base/JsonMapper.h"

#include <algorithm>
#include <optional>

#include "base/Excerpt.h"
#include "base/JsonDocumentBuilder.h"
#include "base/JsonTree.h"

namespace engine {
namespace {

// The parser's text without its "[json.exception...] " tag and its own "parse error at line
// L, column C: " prefix; we put the position in front ourselves so it reads like a compiler's.
// The text it quotes can be a whole long string of the file, so only its start is kept.
std::string detail_of(std::string what) {
  if (what.starts_with("[")) {
    const auto tag_end = what.find("] ");
    if (tag_end != std::string::npos) what.erase(0, tag_end + 2);
  }
  if (what.starts_with("parse error at line ")) {
    const auto colon = what.find(": ");
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  const auto open = what.find('\'');
  const auto close = what.rfind('\'');
  if (open != std::string::npos && close > open)
    what = what.substr(0, open + 1) +
           excerpt(std::string_view(what).substr(open + 1, close - open - 1)) + what.substr(close);
  return what;
}

struct Position {
  int line;
  int column;
};

// `offset` counts bytes from 0; lines and columns count from 1.
Position position_of(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const auto line_start = before.rfind('\n');
  const auto column = line_start == std::string_view::npos ? offset + 1 : offset - line_start;
  return {static_cast<int>(line), static_cast<int>(column)};
}

// The offset of the first bracket that opens a list or object deeper than the limit. The
// scan reads strings as JSON does, so on a text the parser accepts its depth is the
// document's.
std::optional<std::size_t> too_deep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonMapper::kMaxDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

template <class Json>
Json read_document(std::string_view text, const std::string& source) {
  if (const std::optional<std::size_t> at = too_deep(text)) {
    const Position p = position_of(text, *at);
    throw JsonError::refused(source, p.line, p.column,
                             "lists and objects nested deeper than " +
                                 std::to_string(JsonMapper::kMaxDepth) + " levels");
  }
  Json root;
  JsonDocumentBuilder<Json> builder(root);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const nlohmann::json::exception& e) {
    // The offset counts the characters read, one past the end when the text ran out.
    std::size_t offset = builder.fault_offset() == 0 ? 0 : builder.fault_offset() - 1;
    std::string detail = detail_of(e.what());
    // A number too large for a double is good JSON to other readers: point at its start and
    // say which value it is.
    constexpr int kNumberOverflow = 406;
    if (e.id == kNumberOverflow) {
      const std::size_t start = text.rfind(builder.fault_token(), offset);
      if (start != std::string_view::npos) offset = start;
      if (!builder.path().empty()) detail += " at " + excerpt(builder.path(), 80);
    }
    const Position p = position_of(text, offset);
    throw JsonError::syntax(source, p.line, p.column, detail);
  }
  return root;
}

}  // namespace

JsonValue JsonMapper::parse(std::string_view text, std::string source) {
  auto tree = std::make_shared<JsonTree>();
  tree->root = document(text, source);
  tree->source = std::move(source);
  const nlohmann::json* root = &tree->root;
  return JsonValue(std::move(tree), root, "");
}

nlohmann::json JsonMapper::document(std::string_view text, const std::string& source) {
  return read_document<nlohmann::json>(text, source);
}

nlohmann::ordered_json JsonMapper::ordered_document(std::string_view text,
                                                    const std::string& source) {
  return read_document<nlohmann::ordered_json>(text, source);
}

}  // namespace engine
