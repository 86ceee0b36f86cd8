#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log: information lines to stdout, error lines to stderr, and every line
// into a capture that tests and scripted play read back.
class Log {
 public:
  // Writes one information line.
  static void info(std::string_view text);
  // Writes one error line.
  static void error(std::string_view text);

  // Every line written since the last clear, oldest first.
  static const std::vector<LogLine>& captured();
  // Forgets the captured lines.
  static void clear_capture();
  // Turns printing to stdout/stderr on or off; the capture always records.
  static void set_echo(bool on);
  static bool echo();
  // Turns the capture on or off (on by default). A long desktop session turns it off so
  // the capture does not grow without end.
  static void set_capture(bool on);

 private:
  static void write(LogLevel level, std::string_view text);
};

}  // namespace engine
