/*
 * Loads a level file through the game's own loader and flattens the result into plain column lists
 * with their stored pars. Faults are returned as text in the result instead of thrown, so one bad
 * file need not stop a run.
 */
#include "tools/LevelFile.h"

#include "content/Palette.h"
#include "newscrepts/LevelFileLoader.h"
#include "platform/WholeFile.h"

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
  LevelFileResult loaded = LevelFileLoader(kCapacity, Palette::Count()).Load(path, text);
  file.errors = std::move(loaded.errors);
  // Leaves before the loop, which dereferences each level's map and so needs a load without
  // errors.
  if (!file.ok()) return file;
  file.has_levels_list = loaded.group.levels.has_value();
  for (const Level& level : loaded.group) {
    rules::LevelMap map;
    for (const LevelColumn& column : *level.map) map.emplace_back(column.begin(), column.end());
    file.maps.push_back(std::move(map));
    file.stored_pars.push_back(level.par);
  }
  return file;
}

}  // namespace tools
