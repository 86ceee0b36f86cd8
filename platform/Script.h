#pragma once
#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one argument of a script command must look like.
enum class ScriptArg {
  Number,   // a decimal number
  Integer,  // a whole number
  Word,     // one token without spaces
  Text,     // the rest of the line, as written (must not be empty)
};

// One argument of a command: its kind and, for numbers, the range it must lie in. A number
// outside its range, or one that is not finite, makes the line malformed.
struct ScriptParam {
  // Numbers a script may write when a command sets no range of its own.
  static constexpr double kLimit = 1'000'000;

  ScriptParam(ScriptArg kind) : kind(kind) {}  // NOLINT: a bare kind reads best in a table
  ScriptParam(ScriptArg kind, double low, double high) : kind(kind), low(low), high(high) {}

  ScriptArg kind;
  double low = -kLimit;
  double high = kLimit;
};

// One parsed line of a play script.
struct ScriptLine {
  int number = 0;
  std::string command;
  std::vector<std::string> args;

  // Read as the grammar checked it: std::stod would throw on a tiny number it accepted.
  double number_arg(std::size_t i) const {
    const std::string& text = args.at(i);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
  }
  int int_arg(std::size_t i) const { return std::stoi(args.at(i)); }
};

// A malformed script: the line number and what was expected there.
class ScriptSyntaxError : public std::runtime_error {
 public:
  ScriptSyntaxError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// An expectation that did not hold, or a command that could not be carried out.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The commands a script may use: their names, argument shapes and what they do.
class ScriptGrammar {
 public:
  using Handler = std::function<void(const ScriptLine&)>;
  struct Command {
    std::vector<ScriptParam> args;
    Handler run;
  };

  // Adds (or replaces) a command. A handler reports a failure by throwing ScriptFailure.
  void define(std::string name, std::vector<ScriptParam> args, Handler run);
  const Command* find(std::string_view name) const;
  // Names of every command, sorted, for error messages and --help.
  std::vector<std::string> names() const;

  // Parses a whole script; `#` starts a comment, blank lines are skipped.
  // Throws ScriptSyntaxError at the first malformed line.
  std::vector<ScriptLine> parse(std::string_view text) const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
