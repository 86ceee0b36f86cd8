/*
 * Turns JSON text into levels, gathering faults instead of stopping at the first. The reader walks
 * the "levels" list and takes each entry through its number, par, columns and colour totals,
 * catching JsonError at each depth so that one bad part does not hide the rest. All lines end up
 * in one list, and the levels are handed out only if it stays empty.
 */
#include "rules/LevelFileReader.h"

#include <cstdint>

#include "base/JsonMapper.h"

namespace rules {

LevelFileReader::LevelFileReader(int capacity, int palette_size)
    : checks_(capacity, palette_size) {}

LevelFileContents LevelFileReader::read(const std::string& file_name, std::string_view text) const {
  LevelFileContents result;
  std::vector<FileLevel> levels;
  std::optional<engine::JsonValue> root;
  try {
    root.emplace(engine::JsonMapper::parse(text, file_name));
  } catch (const engine::JsonError& e) {
    result.errors.push_back(e.what());
    // Set only here: the JsonErrors caught further down come from text that did parse.
    result.unreadable = true;
    return result;
  }
  try {
    const std::optional<engine::JsonValue> list = root->as_object().find("levels");
    // Leaves levels unset with no errors, so ok() still holds.
    if (!list) return result;
    const std::vector<engine::JsonValue> items = list->as_array();
    for (std::size_t i = 0; i < items.size(); ++i) {
      // A fresh report per level, so that Clean() speaks of this level alone while all lines land
      // in the same list.
      LevelReport report(file_name, i + 1, result.errors);
      levels.push_back(read_level(items[i], report));
    }
  } catch (const engine::JsonError& e) {
    // A root or "levels" of the wrong kind leaves no level to read.
    result.errors.push_back(e.what());
  }
  if (result.ok()) result.levels = std::move(levels);
  return result;
}

// An early return hands back a half-filled level, but only after a report, and any report makes
// read() withhold every level.
FileLevel LevelFileReader::read_level(const engine::JsonValue& item, LevelReport& report) const {
  FileLevel level;
  std::optional<engine::JsonObject> object;
  try {
    object.emplace(item.as_object());
  } catch (const engine::JsonError& e) {
    report.Add(e.problem());
    return level;
  }
  check_number(*object, report);
  level.par = read_par(*object, report);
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
  checks_.check_column_count(items.size(), report);
  for (std::size_t k = 0; k < items.size(); ++k) {
    bool listed = false;
    // A column that cannot be read still adds an empty one, so map and listed stay as long as
    // items and later columns keep their numbers.
    level.map.push_back(read_column(items[k], k + 1, listed, report));
    level.listed.push_back(listed);
  }
  checks_.check_colour_totals(level.map, report);
  // Clean() also counts faults in "no" and "par", so one of those skips this check too.
  if (report.Clean()) checks_.check_something_to_sort(level.map, report);
  return level;
}

// The comparison is made in std::int64_t, so that a negative "no" such as -1 stays negative
// instead of wrapping to a large unsigned value.
void LevelFileReader::check_number(const engine::JsonObject& object, LevelReport& report) {
  const std::string expected =
      "; expected " + std::to_string(report.Number()) + ", the level's position in \"levels\"";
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

// An absent "par" and a refused one both give nullopt; only the refused one adds a report line.
std::optional<int> LevelFileReader::read_par(const engine::JsonObject& object,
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

Column LevelFileReader::read_column(const engine::JsonValue& item, std::size_t column, bool& listed,
                                    LevelReport& report) const {
  std::optional<std::vector<std::int32_t>> values;
  try {
    item.as_object().fill("values", values);
  } catch (const engine::JsonError& e) {
    report.Add(column, e.problem());
    return {};
  }
  listed = values.has_value();
  Column units = values ? Column(values->begin(), values->end()) : Column{};
  checks_.check_column(units, column, report);
  return units;
}

}  // namespace rules
