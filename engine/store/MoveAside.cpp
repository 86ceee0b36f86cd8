/*
 * Sets a database file aside under a timestamped name, by renaming or by copying. Both ways get
 * their name from free_target, which passes over names already in use, and report failure through
 * `error` instead of throwing.
 */
#include "engine/store/MoveAside.h"

#include <array>
#include <ctime>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// The suffixes SQLite adds to a database's name for its log, shared memory and rollback journal.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix) {
  auto p = file;
  p += std::string(suffix);
  return p;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A leftover companion also makes a name taken, since a rename on POSIX would silently replace it.
bool taken(const std::filesystem::path& target) {
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) return true;
  for (auto suffix : kCompanions)
    if (std::filesystem::exists(with_suffix(target, suffix), ec)) return true;
  return false;
}

std::filesystem::path free_target(const std::filesystem::path& file) {
  const auto base = with_suffix(file, ".corrupt-" + timestamp());
  auto target = base;
  // Counting starts at 2 and builds on `base`, so a second file within the same second ends in
  // "-2" and a third in "-3", not "-2-3".
  for (int n = 2; taken(target); ++n) target = with_suffix(base, "-" + std::to_string(n));
  return target;
}

bool rename_to(const std::filesystem::path& from, const std::filesystem::path& to,
               std::string& error) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (!ec) return true;
  error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
  return false;
}

}  // namespace

std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file,
                                                std::string& error) {
  // Chosen once, so the file and its companions share one name even if the clock ticks between
  // renames.
  const auto target = free_target(file);
  for (auto suffix : kCompanions) {
    const auto companion = with_suffix(file, suffix);
    std::error_code ec;
    if (std::filesystem::exists(companion, ec) &&
        !rename_to(companion, with_suffix(target, suffix), error))
      return std::nullopt;
  }
  if (!rename_to(file, target, error)) return std::nullopt;
  return target;
}

std::optional<std::filesystem::path> copy_aside(const std::filesystem::path& file,
                                                std::string& error) {
  const auto target = free_target(file);
  std::error_code ec;
  // Without options copy_file refuses to overwrite, so a target that appeared after the check
  // gives an error.
  std::filesystem::copy_file(file, target, ec);
  if (!ec) return target;
  error = "cannot copy " + file.string() + " to " + target.string() + ": " + ec.message();
  return std::nullopt;
}

}  // namespace engine
