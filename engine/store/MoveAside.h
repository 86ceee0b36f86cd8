#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames a damaged database file to "<file>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3",
// ... when that name is taken) and its -wal, -shm and -journal companions to the same
// name plus their suffix, so nothing is deleted and the pieces stay together. The
// companions go first: a stale log left beside a fresh file would be replayed into it.
// Gives the new path of the file, or nothing with `error` describing what failed.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file,
                                                std::string& error);

// Copies `file` to the first free "<file>.corrupt-YYYYMMDD-HHMMSS" name, leaving it in place.
// Gives the copy's path, or nothing with `error` describing what failed.
std::optional<std::filesystem::path> copy_aside(const std::filesystem::path& file,
                                                std::string& error);

}  // namespace engine
