#include "platform/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
  bool capture = true;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::captured() { return state().lines; }
void Log::clear_capture() { state().lines.clear(); }
void Log::set_echo(bool on) { state().echo = on; }
bool Log::echo() { return state().echo; }
void Log::set_capture(bool on) { state().capture = on; }

void Log::write(LogLevel level, std::string_view text) {
  auto& s = state();
  if (s.capture) s.lines.push_back({level, std::string(text)});
  if (!s.echo) return;
  std::FILE* out = level == LogLevel::Error ? stderr : stdout;
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

}  // namespace engine
