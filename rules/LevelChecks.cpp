/*
 * Tests a level's map against the capacity and palette given at construction and writes a report
 * line per fault, so one pass can show several. The checks share nothing but those two limits, and
 * the first three can run on faulty input. The last builds a Board from the map, so it belongs
 * after them, once they found nothing.
 */
#include "rules/LevelChecks.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <string>
#include <vector>

namespace rules {
namespace {

std::string plural(std::size_t n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// "1", "1 and 3", "1, 3 and 4"
std::string list_of(const std::vector<std::size_t>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

}  // namespace

LevelChecks::LevelChecks(int capacity, int palette_size)
    : capacity_(capacity), palette_size_(palette_size) {
  // Both limits must be positive: the capacity is later cast to std::size_t, where a negative one
  // would turn into a huge bound.
  assert(capacity > 0 && palette_size > 0);
}

void LevelChecks::check_column_count(std::size_t columns, LevelReport& report) const {
  if (columns >= 2) return;
  report.Add("\"map\" has " + plural(columns, "column") +
             "; expected at least 2, the bottles and the extra bottle's column");
}

void LevelChecks::check_column(const Column& column, std::size_t number,
                               LevelReport& report) const {
  // A bad id does not end the loop, and the length is still checked after it.
  for (std::size_t unit = 1; unit <= column.size(); ++unit) {
    const int id = column[unit - 1];
    if (id < 0 || id >= palette_size_) {
      report.Add(number, "colour id " + std::to_string(id) + " at unit " + std::to_string(unit) +
                             " is outside the palette; expected 0 to " +
                             std::to_string(palette_size_ - 1));
    }
  }
  if (column.size() > static_cast<std::size_t>(capacity_)) {
    report.Add(number, plural(column.size(), "unit") + "; expected at most " +
                           std::to_string(capacity_) + ", what one bottle holds");
  }
}

void LevelChecks::check_colour_totals(const LevelMap& map, LevelReport& report) const {
  struct Tally {
    std::size_t units = 0;
    std::vector<std::size_t> columns;
  };
  // Ordered by id, so the lines come out in rising colour order.
  std::map<int, Tally> tallies;
  for (std::size_t k = 0; k < map.size(); ++k) {
    for (const int id : map[k]) {
      // check_column reports ids outside the palette, so they are not counted here.
      if (id < 0 || id >= palette_size_) continue;
      Tally& tally = tallies[id];
      ++tally.units;
      // Columns are visited in order, so looking at the last entry is enough to name each column
      // once. With capacity 4, three units in column 1 and two in column 3 tally 5 units and read
      // "in columns 1 and 3".
      if (tally.columns.empty() || tally.columns.back() != k + 1) tally.columns.push_back(k + 1);
    }
  }
  for (const auto& [id, tally] : tallies) {
    if (tally.units <= static_cast<std::size_t>(capacity_)) continue;
    report.Add("colour " + std::to_string(id) + " has " + plural(tally.units, "unit") +
               (tally.columns.size() == 1 ? " in column " : " in columns ") +
               list_of(tally.columns) + "; expected at most " + std::to_string(capacity_) +
               ", what one bottle holds");
  }
}

void LevelChecks::check_something_to_sort(const LevelMap& map, LevelReport& report) const {
  const Board board = Board::from_level(map, capacity_);
  const bool dry = std::ranges::all_of(board.columns(), &Column::empty);
  if (dry) {
    report.Add(
        "no bottle holds liquid, so the level could never end; expected at least one "
        "unit outside the extra bottle's column");
  } else if (board.is_won()) {
    report.Add(
        "the level is won before the first pour (each bottle holds one colour and no "
        "colour is in two bottles), so it could never end; expected a board to sort");
  }
}

}  // namespace rules
