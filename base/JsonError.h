#pragma once
#include <string>

#include "base/Errors.h"

namespace engine {

// A JSON text that is not JSON, or a value of another kind than its reader expected. The
// message starts with the name of the text, so a log line alone finds the fault.
class JsonError : public GameError {
 public:
  // Text that is not JSON; `line` and `column` count from 1, the column in bytes, and are 0
  // when the parser could not tell the position.
  static JsonError syntax(const std::string& source, int line, int column,
                          const std::string& detail);
  // A text the parser reads but we refuse, such as one nested too deep, at a known position.
  static JsonError refused(const std::string& source, int line, int column, std::string problem);
  // A value that does not fit; `problem` reads like "levels[2].no is 2.5; expected an integer".
  static JsonError mismatch(const std::string& source, const std::string& path,
                            const std::string& problem);

  const std::string& source() const { return source_; }
  // Where the value sits, as "levels[2].map[0]"; empty for the document root and for syntax.
  const std::string& path() const { return path_; }
  // 0 unless the text is not JSON and the parser knew where.
  int line() const { return line_; }
  int column() const { return column_; }
  // The message without the source, for callers that put their own context in front.
  const std::string& problem() const { return problem_; }

 private:
  JsonError(const std::string& message, std::string source, std::string path, int line, int column,
            std::string problem);

  std::string source_;
  std::string path_;
  int line_;
  int column_;
  std::string problem_;
};

}  // namespace engine
