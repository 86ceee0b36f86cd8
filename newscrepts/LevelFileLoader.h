#pragma once
#include <string>
#include <string_view>

#include "newscrepts/GameMode.h"
#include "newscrepts/LevelFileResult.h"
#include "rules/LevelFileReader.h"

// Maps a level file onto its LevelGroup and checks every level once, at load, so that a level
// that reaches the board can always be laid out and drawn.
class LevelFileLoader {
 public:
  // `capacity`: the units one bottle holds; `paletteSize`: colour ids run 0 to paletteSize - 1.
  LevelFileLoader(int capacity, int paletteSize);

  // The level file of `mode` relative to the game's data folder: "levels/Easy.json",
  // "levels/Normal.json", "levels/Hard.json".
  static std::string FileNameOf(GameMode mode);

  // Reads `text`; `fileName` starts every error line. A file with any fault gives no levels;
  // a file without "levels" gives a mode without levels. Text that is not JSON is marked
  // unreadable.
  LevelFileResult Load(const std::string& fileName, std::string_view text) const;

 private:
  rules::LevelFileReader reader_;
};
