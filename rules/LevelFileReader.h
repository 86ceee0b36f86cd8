#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Board.h"
#include "rules/LevelChecks.h"

namespace engine {
class JsonObject;
class JsonValue;
}  // namespace engine

namespace rules {

// One level as its file gives it.
struct FileLevel {
  LevelMap map;
  // Per column, whether the file lists its "values"; a column without them is empty, and
  // the game keeps the difference in its records.
  std::vector<bool> listed;
  // The fewest pours that win the level without the extra bottle, when the file says so; a
  // file edited by hand may leave it out.
  std::optional<int> par;
};

// What one level file gave: its levels, or the reasons it was refused.
struct LevelFileContents {
  // None when the file has no "levels" or when it was refused.
  std::optional<std::vector<FileLevel>> levels;
  // One line per fault, each naming the file, the level and the column where it lies.
  std::vector<std::string> errors;
  // The text is not JSON at all, as opposed to JSON whose levels fail a check.
  bool unreadable = false;

  bool ok() const { return errors.empty(); }
};

// Reads a level file's levels and checks every one, so that a level that reaches the board
// can always be laid out, drawn and ended.
class LevelFileReader {
 public:
  LevelFileReader(int capacity, int palette_size);

  // Reads `text`; `file_name` starts every error line. A file with any fault gives no
  // levels; a file without "levels" gives none either, but no error.
  LevelFileContents read(const std::string& file_name, std::string_view text) const;

 private:
  FileLevel read_level(const engine::JsonValue& item, LevelReport& report) const;
  static void check_number(const engine::JsonObject& object, LevelReport& report);
  static std::optional<int> read_par(const engine::JsonObject& object, LevelReport& report);
  Column read_column(const engine::JsonValue& item, std::size_t column, bool& listed,
                     LevelReport& report) const;

  LevelChecks checks_;
};

}  // namespace rules
