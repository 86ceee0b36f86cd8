#include "newscrepts/LevelFileLoader.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <optional>

#include "newscrepts/LevelReport.h"
#include "platform/JsonMapper.h"
#include "rules/Board.h"

namespace {

std::string Plural(std::size_t n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// "1", "1 and 3", "1, 3 and 4"
std::string ListOf(const std::vector<std::size_t>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

}  // namespace

LevelFileLoader::LevelFileLoader(int capacity, int paletteSize)
    : capacity_(capacity), paletteSize_(paletteSize) {
  assert(capacity > 0 && paletteSize > 0);
}

std::string LevelFileLoader::FileNameOf(GameMode mode) {
  return "levels/" + GameModeName(mode) + ".json";
}

LevelFileResult LevelFileLoader::Load(const std::string& fileName, std::string_view text) const {
  LevelFileResult result;
  std::vector<Level> levels;
  std::optional<engine::JsonValue> root;
  try {
    root.emplace(engine::JsonMapper::parse(text, fileName));
  } catch (const engine::JsonError& e) {
    result.errors.push_back(e.what());
    result.unreadable = true;
    return result;
  }
  try {
    const std::optional<engine::JsonValue> list = root->as_object().find("levels");
    if (!list) return result;
    const std::vector<engine::JsonValue> items = list->as_array();
    for (std::size_t i = 0; i < items.size(); ++i) {
      LevelReport report(fileName, i + 1, result.errors);
      levels.push_back(ReadLevel(items[i], report));
    }
  } catch (const engine::JsonError& e) {
    // A root or "levels" of the wrong kind leaves no level to read.
    result.errors.push_back(e.what());
  }
  if (result.ok()) result.group.levels = std::move(levels);
  return result;
}

Level LevelFileLoader::ReadLevel(const engine::JsonValue& item, LevelReport& report) const {
  Level level;
  level.no = static_cast<std::int32_t>(report.Number());
  std::optional<engine::JsonObject> object;
  try {
    object.emplace(item.as_object());
  } catch (const engine::JsonError& e) {
    report.Add(e.problem());
    return level;
  }
  CheckNumber(*object, report);
  level.par = ReadPar(*object, report);
  std::vector<engine::JsonValue> items;
  try {
    const std::optional<engine::JsonValue> map = object->find("map");
    if (!map) {
      report.Add("\"map\" is missing; expected a list of at least 2 columns");
      return level;
    }
    items = map->as_array();
  } catch (const engine::JsonError& e) {
    report.Add(e.problem());
    return level;
  }
  if (items.size() < 2) {
    report.Add("\"map\" has " + Plural(items.size(), "column") +
               "; expected at least 2, the bottles and the extra bottle's column");
  }
  std::vector<LevelColumn> columns;
  for (std::size_t k = 0; k < items.size(); ++k) {
    columns.push_back(ReadColumn(items[k], k + 1, report));
  }
  CheckColourTotals(columns, report);
  if (report.Clean()) CheckSomethingToSort(columns, report);
  level.map = std::make_shared<std::vector<LevelColumn>>(std::move(columns));
  return level;
}

void LevelFileLoader::CheckNumber(const engine::JsonObject& object, LevelReport& report) {
  const std::string expected = "; expected " + std::to_string(report.Number()) +
                               ", the level's position in \"levels\"";
  try {
    std::optional<std::int32_t> no;
    if (!object.fill("no", no)) {
      report.Add("\"no\" is missing" + expected);
    } else if (std::int64_t{*no} != static_cast<std::int64_t>(report.Number())) {
      report.Add("\"no\" is " + std::to_string(*no) + expected);
    }
  } catch (const engine::JsonError& e) {
    report.Add(e.problem());
  }
}

std::optional<std::int32_t> LevelFileLoader::ReadPar(const engine::JsonObject& object,
                                                    LevelReport& report) {
  try {
    std::optional<std::int32_t> par;
    if (object.fill("par", par) && *par < 0) {
      report.Add("\"par\" is " + std::to_string(*par) + "; expected the fewest pours, 0 or more");
      return std::nullopt;
    }
    return par;
  } catch (const engine::JsonError& e) {
    report.Add(e.problem());
    return std::nullopt;
  }
}

LevelColumn LevelFileLoader::ReadColumn(const engine::JsonValue& item, std::size_t column,
                                        LevelReport& report) const {
  LevelColumn result;
  try {
    item.as_object().fill("values", result.values);
  } catch (const engine::JsonError& e) {
    report.Add(column, e.problem());
    return {};
  }
  std::size_t unit = 0;
  for (const std::int32_t id : result) {
    ++unit;
    if (id < 0 || id >= paletteSize_) {
      report.Add(column, "colour id " + std::to_string(id) + " at unit " + std::to_string(unit) +
                             " is outside the palette; expected 0 to " +
                             std::to_string(paletteSize_ - 1));
    }
  }
  if (unit > static_cast<std::size_t>(capacity_)) {
    report.Add(column, Plural(unit, "unit") + "; expected at most " + std::to_string(capacity_) +
                           ", what one bottle holds");
  }
  return result;
}

void LevelFileLoader::CheckSomethingToSort(const std::vector<LevelColumn>& columns,
                                           LevelReport& report) const {
  // The win rule only runs after a pour, so a board that starts sorted could never end.
  rules::LevelMap map;
  for (const LevelColumn& column : columns) map.emplace_back(column.begin(), column.end());
  const rules::Board board = rules::Board::from_level(map, capacity_);
  const bool dry = std::ranges::all_of(board.columns(), &rules::Column::empty);
  if (dry) {
    report.Add("no bottle holds liquid, so the level could never end; expected at least one "
               "unit outside the extra bottle's column");
  } else if (board.is_won()) {
    report.Add("the level is won before the first pour (each bottle holds one colour and no "
               "colour is in two bottles), so it could never end; expected a board to sort");
  }
}

void LevelFileLoader::CheckColourTotals(const std::vector<LevelColumn>& columns,
                                        LevelReport& report) const {
  // A colour can only end up in one bottle if all its units fit into one.
  struct Tally {
    std::size_t units = 0;
    std::vector<std::size_t> columns;
  };
  std::map<std::int32_t, Tally> tallies;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    for (const std::int32_t id : columns[k]) {
      if (id < 0 || id >= paletteSize_) continue;
      Tally& tally = tallies[id];
      ++tally.units;
      if (tally.columns.empty() || tally.columns.back() != k + 1) tally.columns.push_back(k + 1);
    }
  }
  for (const auto& [id, tally] : tallies) {
    if (tally.units <= static_cast<std::size_t>(capacity_)) continue;
    report.Add("colour " + std::to_string(id) + " has " + Plural(tally.units, "unit") +
               (tally.columns.size() == 1 ? " in column " : " in columns ") +
               ListOf(tally.columns) + "; expected at most " +
               std::to_string(capacity_) + ", what one bottle holds");
  }
}
