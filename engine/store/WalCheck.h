#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where a write-ahead log stops being trustworthy, found before SQLite opens it: its
// recovery drops such frames without a word, and with them every commit they held.
struct WalDamage {
  // Frames counted from 1; 0 when the header itself is bad.
  std::uint64_t first_bad_frame = 0;
  // Complete frames in the file, good or not.
  std::uint64_t frames = 0;
  // "its header is damaged", "frame 3 of 5 fails its check"
  std::string reason;
};

// Reads the log at `wal` the way recovery does and reports damage that loses a commit.
// Nothing for a missing or empty log, for one that ends cleanly, for frames left from before
// the log restarted and for a write that was cut off before its commit: those lose nothing
// that was saved.
std::optional<WalDamage> check_wal(const std::filesystem::path& wal);

}  // namespace engine
