#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace app {

// Notices when the store's files changed and asks the page to copy them into the browser's
// own storage. The page keeps the files in memory, where a reload would lose them; looking
// once a frame means every write the game completed is on its way within one frame,
// without the store itself knowing it lives in a browser.
class StoreWatch {
 public:
  explicit StoreWatch(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Asks the page to persist when any file in the folder changed since the last call.
  void check();

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const Stamp&) const = default;
  };

  std::filesystem::path dir_;
  std::map<std::string, Stamp> seen_;
};

}  // namespace app
