#include "tools/LevelFile.h"

#include "base/WholeFile.h"
#include "rules/LevelFileReader.h"

namespace tools {

LevelFile LevelFile::read(const std::string& path) {
  std::string text;
  try {
    text = engine::WholeFile::read(path);
  } catch (const engine::FileError& e) {
    LevelFile file;
    file.path = path;
    file.errors.push_back(path + ": cannot read the file: " + e.reason());
    return file;
  }
  return parse(path, text);
}

LevelFile LevelFile::parse(const std::string& path, std::string_view text) {
  LevelFile file;
  file.path = path;
  rules::LevelFileContents loaded =
      rules::LevelFileReader(kCapacity, rules::kPaletteSize).read(path, text);
  file.errors = std::move(loaded.errors);
  if (!file.ok()) return file;
  file.has_levels_list = loaded.levels.has_value();
  if (loaded.levels) {
    for (rules::FileLevel& level : *loaded.levels) {
      file.maps.push_back(std::move(level.map));
      file.stored_pars.push_back(level.par);
    }
  }
  return file;
}

}  // namespace tools
