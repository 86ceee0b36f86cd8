#pragma once
#include <filesystem>
#include <string>

namespace engine {

// A whole file held as text, with the name that messages about it use.
class TextAsset {
 public:
  TextAsset(std::string name, std::string text);

  // Reads the file at `path` byte for byte. `name` names the asset in later messages (the
  // path when empty). Throws AssetError naming the path and the reason when it cannot be read.
  static TextAsset from_file(const std::filesystem::path& path, std::string name = "");

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace engine
