/*
 * Builds the errors for JSON texts through three factories that share one private constructor.
 * Syntax faults pass through the refusal factory, which puts the position in front, while
 * mismatches carry a path and no position.
 */
#include "base/JsonError.h"

namespace engine {

JsonError::JsonError(const std::string& message, std::string source, std::string path, int line,
                     int column, std::string problem)
    : GameError(message),
      source_(std::move(source)),
      path_(std::move(path)),
      line_(line),
      column_(column),
      problem_(std::move(problem)) {}

JsonError JsonError::syntax(const std::string& source, int line, int column,
                            const std::string& detail) {
  return refused(source, line, column, "not valid JSON: " + detail);
}

JsonError JsonError::refused(const std::string& source, int line, int column, std::string problem) {
  const std::string where =
      line > 0 ? source + ":" + std::to_string(line) + ":" + std::to_string(column) : source;
  const std::string message = where + ": " + problem;
  return JsonError(message, source, "", line, column, std::move(problem));
}

JsonError JsonError::mismatch(const std::string& source, const std::string& path,
                              const std::string& problem) {
  // The path is stored but not added to the message, so the problem text must already name the
  // value.
  return JsonError(source + ": " + problem, source, path, 0, 0, problem);
}

}  // namespace engine
