#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MappedFile;

// What took a while to make, kept in a file between runs as named records of bytes. The file
// carries a key naming what made the records and a checksum over everything; a file with
// another key, a wrong checksum or any inconsistency reads as absent, so a stale or damaged
// cache can only cost the time of making its contents again.
class CacheFile {
 public:
  struct Record {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };

  // A record as it lies in the file, valid only while visit() runs.
  struct View {
    std::string name;
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
  };

  // Hands every record of `file` to `take`, in order, when the file holds exactly what `key`
  // made, and true; false otherwise, or as soon as `take` says false. Nothing is copied.
  static bool visit(const std::filesystem::path& file, std::string_view key,
                    const std::function<bool(const View&)>& take);
  // The same over a file already mapped; the views then stay valid as long as `mapped`.
  static bool visit(const MappedFile& mapped, std::string_view key,
                    const std::function<bool(const View&)>& take);
  // Writes the records under `key` through a temporary file renamed over the old one, so a
  // run that stops half-way leaves the old file or none. False when it could not.
  static bool save(const std::filesystem::path& file, std::string_view key,
                   const std::vector<Record>& records);

  // $XDG_CACHE_HOME/decant when that is an absolute path, else $HOME/.cache/decant; nothing
  // when neither variable gives one. Creates nothing.
  static std::optional<std::filesystem::path> directory();
  // The running program's build id in hex, so a rebuilt program never trusts what an older
  // one made; empty where the program carries none.
  static std::string program_key();
  // The file `name` in directory() and the program's key, or nothing when either is missing.
  static std::optional<std::filesystem::path> file_for_this_program(std::string_view name);
};

}  // namespace engine
