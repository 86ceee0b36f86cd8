#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "base/FileError.h"

namespace engine {

// Every file that comes from outside is read, and every file we hand back is written, whole
// and through here. A FIFO or a device named where a file belongs would block the reader or
// be clobbered by the writer, so only regular files are read or replaced.
class WholeFile {
 public:
  // The bytes of the regular file at `path`. Throws FileError when it is missing, unreadable
  // or something else than a regular file (a directory, a FIFO, a device, a socket); it
  // never blocks waiting for a writer.
  static std::string read(const std::filesystem::path& path);

  // Puts `bytes` at `path`: written to a temporary file beside it, flushed to the disk, then
  // renamed over it, so a reader sees the old file or the new one and never a part. Only a
  // missing path or a regular file is replaced; a symbolic link, FIFO, device or directory
  // is refused. Throws FileError on any fault and leaves no temporary file behind.
  static void write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
