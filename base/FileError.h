#pragma once
#include <filesystem>
#include <string>

#include "base/Errors.h"

namespace engine {

// A file that could not be read or written. The message is "PATH: REASON"; callers that put
// their own words in front take the parts.
class FileError : public GameError {
 public:
  FileError(std::filesystem::path path, std::string reason)
      : GameError(path.string() + ": " + reason),
        path_(std::move(path)),
        reason_(std::move(reason)) {}

  const std::filesystem::path& path() const { return path_; }
  // Why, as "it is a FIFO, not a regular file" or "No space left on device".
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path path_;
  std::string reason_;
};

}  // namespace engine
