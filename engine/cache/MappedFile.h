#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine {

// A whole file mapped read-only into memory, so reading it back copies nothing and
// clears nothing beforehand. Unmapped when it goes. A file that cannot be opened or mapped
// (or is empty) maps as no bytes.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Drops the pages read so far from this process's memory; reading them again brings them
  // back from the system's file cache.
  void forget() const;
  // The same for the pages holding `size` bytes from `from`, which lies inside the file.
  void forget(const std::uint8_t* from, std::size_t size) const;

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
