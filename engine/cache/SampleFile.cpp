#include "engine/cache/SampleFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// Pages are let go in runs at least this long: a system call a third of a second, not one a
// callback.
constexpr std::size_t kDropRun = 64 * 1024;

// Written in small pieces, the file's pages sit in the system's cache in small pieces too;
// written whole, a filesystem may keep them as one large block that a first read maps into
// our memory all at once.
constexpr std::size_t kWritePiece = 16 * 1024;

bool write_all(int fd, const std::uint8_t* from, std::size_t bytes) {
  while (bytes > 0) {
    const ssize_t n = ::write(fd, from, std::min(bytes, kWritePiece));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    from += n;
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::shared_ptr<const SampleBlock> SampleFile::write(const std::vector<std::int16_t>& samples,
                                                     const std::filesystem::path& folder) {
  if (samples.empty()) return nullptr;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  const std::size_t bytes = samples.size() * sizeof(std::int16_t);
  void* map = MAP_FAILED;
  if (write_all(fd, reinterpret_cast<const std::uint8_t*>(samples.data()), bytes))
    map = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (map == MAP_FAILED) return nullptr;
  return std::make_shared<const SampleFile>(Key{}, map, bytes);
}

SampleFile::SampleFile(Key, void* map, std::size_t bytes) : map_(map), bytes_(bytes) {
  show(static_cast<const std::int16_t*>(map), bytes / sizeof(std::int16_t));
}

SampleFile::~SampleFile() { munmap(map_, bytes_); }

void SampleFile::played(std::size_t from, std::size_t to) const {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // A voice that began again starts letting go from there.
  if (from * sizeof(std::int16_t) < dropped_) dropped_ = from * sizeof(std::int16_t) / page * page;
  // Whole pages behind the voice; the one it is in stays.
  const std::size_t end = to >= size() ? bytes_ : to * sizeof(std::int16_t) / page * page;
  if (end <= dropped_ || (end - dropped_ < kDropRun && end < bytes_)) return;
  madvise(static_cast<std::uint8_t*>(map_) + dropped_, end - dropped_, MADV_DONTNEED);
  dropped_ = end;
}

}  // namespace engine
