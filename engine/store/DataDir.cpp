#include "engine/store/DataDir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "decant";

std::optional<std::filesystem::path> absolute_env(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// mkdir(2) rather than std::filesystem: the mode is set as the folder is made, so it is
// never readable by others, not even for a moment.
bool make_private_dirs(const std::filesystem::path& dir, std::string& error) {
  std::filesystem::path built;
  for (const auto& part : dir) {
    built /= part;
    // The root always exists, and some file systems refuse even to be asked to make it.
    if (built == built.root_path()) continue;
    if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> DataDir::resolve(const std::filesystem::path& override_dir) {
  if (!override_dir.empty()) {
    // Absolute, so error lines name the real place even after a change of directory.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(override_dir, ec);
    return ec ? override_dir : absolute;
  }
  if (auto xdg = absolute_env("XDG_DATA_HOME")) return *xdg / kAppFolder;
  if (auto home = absolute_env("HOME")) return *home / ".local" / "share" / kAppFolder;
  return std::nullopt;
}

std::optional<std::filesystem::path> DataDir::prepare(const std::filesystem::path& override_dir) {
  const auto dir = resolve(override_dir);
  if (!dir) {
    Log::error(
        "No data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path; "
        "pass --data-dir DIR");
    return std::nullopt;
  }
  std::string error;
  if (!make_private_dirs(*dir, error)) {
    Log::error("Cannot create the data directory " + dir->string() + ": " + error);
    return std::nullopt;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(*dir, ec)) {
    Log::error("The data directory " + dir->string() + " exists but is not a directory");
    return std::nullopt;
  }
  return dir;
}

}  // namespace engine
