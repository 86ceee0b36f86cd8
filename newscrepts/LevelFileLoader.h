#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "newscrepts/GameMode.h"
#include "newscrepts/LevelFileResult.h"

namespace engine {
class JsonObject;
class JsonValue;
}  // namespace engine
class LevelReport;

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
  Level ReadLevel(const engine::JsonValue& item, LevelReport& report) const;
  static void CheckNumber(const engine::JsonObject& object, LevelReport& report);
  static std::optional<std::int32_t> ReadPar(const engine::JsonObject& object, LevelReport& report);
  LevelColumn ReadColumn(const engine::JsonValue& item, std::size_t column,
                         LevelReport& report) const;
  void CheckColourTotals(const std::vector<LevelColumn>& columns, LevelReport& report) const;
  void CheckSomethingToSort(const std::vector<LevelColumn>& columns, LevelReport& report) const;

  int capacity_;
  int paletteSize_;
};
