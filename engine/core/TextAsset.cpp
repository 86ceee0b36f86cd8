/*
 * Loads a text file whole into a named asset.
 */
#include "platform/TextAsset.h"

#include "base/WholeFile.h"
#include "platform/AssetError.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

TextAsset TextAsset::from_file(const std::filesystem::path& path, std::string name) {
  std::string text;
  try {
    text = WholeFile::read(path);
  } catch (const FileError& e) {
    // Callers see a failed read as an AssetError that carries the path and the reason.
    throw AssetError("cannot read text asset \"" + path.string() + "\": " + e.reason());
  }
  // Without a name the asset goes by its path.
  if (name.empty()) name = path.string();
  return TextAsset(std::move(name), std::move(text));
}

}  // namespace engine
