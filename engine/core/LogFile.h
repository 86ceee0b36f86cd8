#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace engine {

// The log on disk: one line per log line, stamped with the UTC time and the level. Once the
// file would pass its size limit it is renamed to FILE.1 (replacing the one before) and
// begun again, so the log never holds more than about twice the limit.
class LogFile {
 public:
  // The game's log file: $XDG_STATE_HOME/decant/decant.log (only for an absolute path, as
  // the XDG rules ask), else $HOME/.local/state/decant/decant.log; nothing without either.
  static std::optional<std::filesystem::path> default_path();

  // Opens `path` for appending, making its folder when it is missing; `error` says why
  // when it cannot.
  LogFile(std::filesystem::path path, std::uintmax_t rotate_at, std::string& error);

  bool is_open() const { return file_ != nullptr; }
  void append(LogLevel level, std::string_view text);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  bool reopen(const char* mode, std::string& error);
  void rotate();

  std::filesystem::path path_;
  std::uintmax_t rotate_at_;
  std::uintmax_t size_ = 0;
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace engine
