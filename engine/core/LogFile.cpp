#include "engine/core/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

constexpr const char* kAppFolder = "decant";
constexpr const char* kFileName = "decant.log";

std::optional<std::filesystem::path> absolute_variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
  return std::filesystem::path(value);
}

const char* level_word(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

// "2026-01-31T12:00:00.250Z": UTC, so lines from two sessions across a clock change still sort.
std::string utc_stamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
  return text;
}

}  // namespace

std::optional<std::filesystem::path> LogFile::default_path() {
  if (auto state = absolute_variable("XDG_STATE_HOME")) return *state / kAppFolder / kFileName;
  if (auto home = absolute_variable("HOME"))
    return *home / ".local" / "state" / kAppFolder / kFileName;
  return std::nullopt;
}

LogFile::LogFile(std::filesystem::path path, std::uintmax_t rotate_at, std::string& error)
    : path_(std::move(path)), rotate_at_(rotate_at) {
  std::error_code ec;
  if (path_.has_parent_path() && std::filesystem::create_directories(path_.parent_path(), ec))
    // The log names the player's folders; it is theirs alone, like the store beside it.
    std::filesystem::permissions(path_.parent_path(), std::filesystem::perms::owner_all, ec);
  if (ec) {
    error = ec.message();
    return;
  }
  if (!reopen("a", error)) return;
  size_ = std::filesystem::file_size(path_, ec);
  if (ec) size_ = 0;
}

bool LogFile::reopen(const char* mode, std::string& error) {
  file_.reset();
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode[0] == 'w' ? O_TRUNC : O_APPEND);
  const int fd = ::open(path_.c_str(), flags, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  file_.reset(::fdopen(fd, mode));
  if (!file_) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  size_ = 0;
  return true;
}

void LogFile::rotate() {
  std::filesystem::path previous = path_;
  previous += ".1";
  std::error_code ec;
  std::filesystem::rename(path_, previous, ec);
  std::string ignored;
  // Where the rename is refused the file is emptied instead: a log that grows without end
  // is worse than one that lost its older half.
  reopen(ec ? "w" : "a", ignored);
}

void LogFile::append(LogLevel level, std::string_view text) {
  if (!file_) return;
  const std::string head = utc_stamp() + " " + level_word(level) + " ";
  const std::uintmax_t bytes = head.size() + text.size() + 1;
  if (size_ > 0 && size_ + bytes > rotate_at_) {
    rotate();
    if (!file_) return;
  }
  std::fwrite(head.data(), 1, head.size(), file_.get());
  std::fwrite(text.data(), 1, text.size(), file_.get());
  std::fputc('\n', file_.get());
  // Line by line, so the end of a session that crashed is still on disk.
  std::fflush(file_.get());
  size_ += bytes;
}

}  // namespace engine
