#include "base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::string system_reason(int error) { return std::strerror(error); }

// What a path holds when it is not a regular file, in a designer's words.
std::string not_regular(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISLNK(mode)) return "it is a symbolic link, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  return "it is not a regular file";
}

// Closes the descriptor it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that the error of the last write the kernel deferred is seen; returns
  // errno, or 0.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!kept_) ::unlink(path_.c_str());
  }
  const std::filesystem::path& path() const { return path_; }
  void keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

// Throws unless `path` is missing or a regular file; gives the mode of a file that is there.
std::optional<mode_t> replaceable(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(path, system_reason(errno));
  }
  if (!S_ISREG(info.st_mode))
    throw FileError(path, not_regular(info.st_mode) + "; it is left as it is");
  return info.st_mode & 07777;
}

void write_all(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, system_reason(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// A name beside the target, so the rename stays on one file system; O_EXCL makes sure we
// never write through a name someone else put there.
std::pair<std::filesystem::path, int> create_temporary(const std::filesystem::path& path) {
  const std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
  const std::string stem = "." + path.filename().string() + "." + std::to_string(::getpid());
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path candidate = dir / (stem + "-" + std::to_string(attempt) + ".tmp");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {std::move(candidate), fd};
    if (errno != EEXIST || attempt == 99) throw FileError(path, system_reason(errno));
  }
}

}  // namespace

std::string WholeFile::read(const std::filesystem::path& path) {
  // Opening a FIFO for reading waits for a writer; without blocking it returns at once and
  // the check below refuses it.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all; say what it is rather than "no such device".
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      throw FileError(path, not_regular(info.st_mode));
    throw FileError(path, system_reason(error));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw FileError(path, system_reason(errno));
  if (!S_ISREG(info.st_mode)) throw FileError(path, not_regular(info.st_mode));
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, system_reason(errno));
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

void WholeFile::write(const std::filesystem::path& path, std::string_view bytes) {
  const std::optional<mode_t> mode = replaceable(path);
  auto [name, raw] = create_temporary(path);
  TemporaryFile temporary(std::move(name));
  Descriptor fd(raw);
  // A file we replace keeps its permissions; a new one gets the user's umask.
  if (mode && ::fchmod(fd.get(), *mode) != 0) throw FileError(path, system_reason(errno));
  write_all(fd.get(), bytes, path);
  // A full disk often shows only here: the kernel accepts the writes and fails the flush.
  if (::fsync(fd.get()) != 0) throw FileError(path, system_reason(errno));
  if (const int error = fd.close(); error != 0) throw FileError(path, system_reason(error));
  // Something may have taken the name while we wrote.
  replaceable(path);
  if (::rename(temporary.path().c_str(), path.c_str()) != 0)
    throw FileError(path, system_reason(errno));
  temporary.keep();
}

}  // namespace engine
