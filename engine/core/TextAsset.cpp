#include "platform/TextAsset.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/AssetError.h"

namespace engine {
namespace {

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& reason) {
  throw AssetError("cannot read text asset \"" + path.string() + "\": " + reason);
}

}  // namespace

TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

TextAsset TextAsset::from_file(const std::filesystem::path& path, std::string name) {
  // A directory opens as a stream on Linux and then reads as empty, which would pass for an
  // empty document; we refuse it by name instead.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) refuse(path, "it is a directory");
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) refuse(path, errno != 0 ? std::strerror(errno) : "it cannot be opened");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) refuse(path, "reading failed");
  if (name.empty()) name = path.string();
  return TextAsset(std::move(name), std::move(text));
}

}  // namespace engine
