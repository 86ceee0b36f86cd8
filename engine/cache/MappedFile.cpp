#include "engine/cache/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat about {};
  if (fstat(fd, &about) == 0 && about.st_size > 0) {
    // A save renames a new file over the old one, so what is mapped never changes under us.
    void* at =
        mmap(nullptr, static_cast<std::size_t>(about.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      data_ = static_cast<const std::uint8_t*>(at);
      size_ = static_cast<std::size_t>(about.st_size);
    }
  }
  close(fd);
}

void MappedFile::forget() const { forget(data_, size_); }

void MappedFile::forget(const std::uint8_t* from, std::size_t size) const {
  if (!data_ || size == 0) return;
  // Whole pages only; a page shared with the next record is read back from the file cache
  // should that record be wanted later.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(from) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(from) + size;
  madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
  if (data_) munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace engine
