#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log. Every line goes into a capture that tests and scripted play read back,
// and into the log file once one is opened; the terminal shows warnings and errors (on
// stderr) and, when verbose, information lines too (on stdout).
class Log {
 public:
  // Where the log file starts over: the old one is kept beside it as FILE.1.
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

  // Writes one information line.
  static void info(std::string_view text);
  // Writes one warning line: something the player should know that the game gets past.
  static void warning(std::string_view text);
  // Writes one error line.
  static void error(std::string_view text);

  // Every line written since the last clear, oldest first.
  static const std::vector<LogLine>& captured();
  // Forgets the captured lines.
  static void clear_capture();
  // Turns printing to stdout/stderr on or off; the capture always records.
  static void set_echo(bool on);
  static bool echo();
  // Prints information lines on the terminal as well (off by default).
  static void set_verbose(bool on);
  static bool verbose();
  // Turns the capture on or off (on by default). A long desktop session turns it off so
  // the capture does not grow without end.
  static void set_capture(bool on);
  // Appends every later line to `file`, starting it over once it would pass `rotate_at`
  // bytes. When the file cannot be opened this says so in one warning and returns false.
  static bool write_to_file(const std::filesystem::path& file,
                            std::uintmax_t rotate_at = kRotateBytes);
  // Closes the log file; later lines go to the capture and the terminal only.
  static void close_file();

 private:
  static void write(LogLevel level, std::string_view text);
};

}  // namespace engine
