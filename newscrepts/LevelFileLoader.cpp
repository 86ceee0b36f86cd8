/*
 * Turns a level file's text into levels: the reader parses it, then Load passes on its errors and
 * rebuilds the levels it gave as Level objects.
 */
#include "newscrepts/LevelFileLoader.h"

LevelFileLoader::LevelFileLoader(int capacity, int paletteSize) : reader_(capacity, paletteSize) {}

std::string LevelFileLoader::FileNameOf(GameMode mode) {
  return "levels/" + GameModeName(mode) + ".json";
}

LevelFileResult LevelFileLoader::Load(const std::string& fileName, std::string_view text) const {
  rules::LevelFileContents contents = reader_.read(fileName, text);
  LevelFileResult result;
  result.errors = std::move(contents.errors);
  result.unreadable = contents.unreadable;
  // The errors and the unreadable flag are already copied, so the caller still gets them; the
  // group's levels stay unset, not an empty list.
  if (!contents.levels) return result;
  std::vector<Level> levels;
  for (std::size_t i = 0; i < contents.levels->size(); ++i) {
    const rules::FileLevel& read = (*contents.levels)[i];
    std::vector<LevelColumn> columns;
    for (std::size_t k = 0; k < read.map.size(); ++k) {
      // A column the file gave no "values" stays without them, as the file has it.
      if (!read.listed[k]) {
        columns.emplace_back();
      } else {
        columns.emplace_back(std::vector<std::int32_t>(read.map[k].begin(), read.map[k].end()));
      }
    }
    // The number comes from the position in the file: the entry at index 0 becomes level 1.
    levels.emplace_back(static_cast<std::int32_t>(i + 1), std::move(columns));
    levels.back().par = read.par;
  }
  result.group.levels = std::move(levels);
  return result;
}
