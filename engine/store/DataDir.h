#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the player's data lives on this machine.
//
// The directory is the --data-dir override when one is given, else
// $XDG_DATA_HOME/decant (only when that is an absolute path, as the XDG rules ask), else
// $HOME/.local/share/decant. The store is the file `kStoreFile` inside it.
class DataDir {
 public:
  static constexpr std::string_view kStoreFile = "store.sqlite3";

  // The directory for `override_dir` (empty: none) and the environment; nothing when
  // neither variable gives one. Creates nothing.
  static std::optional<std::filesystem::path> resolve(const std::filesystem::path& override_dir);
  // The resolved directory, created with mode 0700 (and its missing parents) when absent.
  // Logs one error naming the path and gives nothing when it cannot be had.
  static std::optional<std::filesystem::path> prepare(const std::filesystem::path& override_dir);
};

}  // namespace engine
