/*
 * Sends each log line to up to three places: a list in memory, a file and the console. All of them
 * hang off one state made on first use, so logging works even during static initialisation. The
 * switches are independent, and write() is where they are applied.
 */
#include "platform/Log.h"

#include <cstdio>
#include <memory>

#include "engine/core/LogFile.h"

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
  bool verbose = false;
  bool capture = true;
  std::unique_ptr<LogFile> file;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

// Refers to the live list, so a later write or clear can invalidate its elements.
const std::vector<LogLine>& Log::captured() { return state().lines; }
void Log::clear_capture() { state().lines.clear(); }
void Log::set_echo(bool on) { state().echo = on; }
bool Log::echo() { return state().echo; }
void Log::set_verbose(bool on) { state().verbose = on; }
bool Log::verbose() { return state().verbose; }
void Log::set_capture(bool on) { state().capture = on; }

bool Log::write_to_file(const std::filesystem::path& file, std::uintmax_t rotate_at) {
  std::string why;
  // Opened beside the current file and swapped in only on success; after a failure an earlier file
  // stays in use and receives the warning too.
  auto opened = std::make_unique<LogFile>(file, rotate_at, why);
  if (!opened->is_open()) {
    warning("The log file " + file.string() + " cannot be written (" + why +
            "); the log goes on without it");
    return false;
  }
  state().file = std::move(opened);
  return true;
}

void Log::close_file() { state().file.reset(); }

void Log::write(LogLevel level, std::string_view text) {
  auto& s = state();
  if (s.capture) s.lines.push_back({level, std::string(text)});
  if (s.file) s.file->append(level, text);
  // Quiet info lines have already reached the list and the file by here.
  if (!s.echo || (level == LogLevel::Info && !s.verbose)) return;
  std::FILE* out = level == LogLevel::Info ? stdout : stderr;
  // A string_view need not end in a null character, so its length is passed.
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

}  // namespace engine
