/*
 * Turns a half-played board into JSON text and back, and decides whether such a board still
 * belongs to a level. ToText and FromText must agree on keys, and FromText checks only the form of
 * a record. Misfit then compares the result with the level: its fingerprint, bottles, colours and
 * undo history. A board read from text should pass Misfit before it is put to use, since neither
 * bottle sizes nor pour indexes are checked earlier.
 */
#include "newscrepts/SavedBoard.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/JsonMapper.h"
#include "base/JsonTree.h"

namespace engine {

// Lets the JSON reader build the undo list in FromText. It has to be declared before that use, and
// its keys must match those ToText writes for each pour.
template <>
struct JsonRead<SavedBoard::Pour> {
  static SavedBoard::Pour from(const JsonValue& value) {
    const JsonObject record = value.as_object();
    SavedBoard::Pour pour;
    record.fill("from", pour.move.from);
    record.fill("to", pour.move.to);
    record.fill("colour", pour.colour);
    record.fill("amount", pour.amount);
    record.fill("fromBefore", pour.fromBefore);
    record.fill("toBefore", pour.toBefore);
    return pour;
  }
};

}  // namespace engine

namespace {

using Json = nlohmann::json;
using Units = SavedBoard::Units;

// Raised whenever the record's layout changes, so an older game's record is told at once.
constexpr std::int32_t kVersion = 1;

// The last column of the map is the extra bottle, left out unless asked for: a map of 6 columns
// gives 5 bottles without it and 6 with it. A missing map gives no bottles, and the test for an
// empty map keeps the unsigned size from wrapping below 0.
std::vector<Units> columns_of(const Level& level, bool extraBottle) {
  std::vector<Units> columns;
  if (!level.map) return columns;
  const std::size_t used = level.map->size() - (extraBottle || level.map->empty() ? 0 : 1);
  for (std::size_t k = 0; k < used; ++k) {
    const LevelColumn& column = (*level.map)[k];
    columns.emplace_back(column.begin(), column.end());
  }
  return columns;
}

// Counts units by value, wherever they stand: bottles [1, 1, 2] and [2] give two of 1 and two of
// 2.
std::map<std::int32_t, int> colour_totals(const std::vector<Units>& bottles) {
  std::map<std::int32_t, int> totals;
  for (const Units& bottle : bottles)
    for (const std::int32_t unit : bottle) ++totals[unit];
  return totals;
}

bool fits(const Units& bottle, int capacity) { return static_cast<int>(bottle.size()) <= capacity; }

}  // namespace

std::string SavedBoard::ToText() const {
  // Starting from an explicit array makes an empty history come out as [] and not as null.
  Json pours = Json::array();
  for (const Pour& p : undo)
    pours.push_back({{"from", p.move.from},
                     {"to", p.move.to},
                     {"colour", p.colour},
                     {"amount", p.amount},
                     {"fromBefore", p.fromBefore},
                     {"toBefore", p.toBefore}});
  const Json record = {{"version", kVersion},
                       {"mode", GameModeName(mode)},
                       {"level", level},
                       {"fingerprint", fingerprint},
                       {"extraBottle", extraBottle},
                       {"bottles", bottles},
                       {"undo", pours}};
  return record.dump();
}

SavedBoard SavedBoard::FromText(std::string_view text, const std::string& source) {
  const engine::JsonObject record = engine::JsonMapper::parse(text, source).as_object();
  const auto required = [&](std::string_view key) {
    const std::optional<engine::JsonValue> member = record.find(key);
    if (!member)
      throw engine::JsonError::mismatch(source, std::string(key), std::string(key) + " is missing");
    return *member;
  };
  // The version is tested before the other keys, so a record with another layout is reported as
  // such and not as one with a missing key.
  if (const engine::JsonValue version = required("version"); version.as_int32() != kVersion)
    throw engine::JsonError::mismatch(source, "version",
                                      "version is " + std::to_string(version.as_int32()) +
                                          "; expected " + std::to_string(kVersion));
  SavedBoard board;
  const engine::JsonValue mode = required("mode");
  const std::string name = mode.as_string();
  // The name is matched against GameModeName, the same function ToText writes with, so the two
  // directions cannot drift apart.
  const auto known = std::find_if(AllGameModes.begin(), AllGameModes.end(),
                                  [&](GameMode m) { return GameModeName(m) == name; });
  if (known == AllGameModes.end())
    throw engine::JsonError::mismatch(source, "mode",
                                      "mode is \"" + name + "\"; expected Easy, Normal or Hard");
  board.mode = *known;
  board.level = required("level").as_int32();
  board.fingerprint = required("fingerprint").as_string();
  board.extraBottle = required("extraBottle").as_bool();
  board.bottles = engine::JsonRead<std::vector<Units>>::from(required("bottles"));
  board.undo = engine::JsonRead<std::vector<Pour>>::from(required("undo"));
  return board;
}

std::string SavedBoard::Fingerprint(const ::Level& level) {
  // FNV-1a over every column's length and units: a changed unit, a moved one, or a column
  // added or taken away all give another value.
  std::uint64_t hash = 14695981039346656037ull;
  // Feeds the low byte first by shifting, so the result does not depend on the byte order of the
  // machine.
  const auto mix = [&hash](std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) {
      hash ^= (word >> (8 * byte)) & 0xffu;
      hash *= 1099511628211ull;
    }
  };
  // The extra column is always included, so the fingerprint stays the same whether or not the
  // player has taken the extra bottle.
  for (const Units& column : columns_of(level, true)) {
    // The length marks where a column ends. Without it, [1, 2], [3] and [1], [2, 3] would feed the
    // same units and give the same value.
    mix(static_cast<std::uint32_t>(column.size()));
    for (const std::int32_t unit : column) mix(static_cast<std::uint32_t>(unit));
  }
  // Room for 16 hexadecimal digits and the closing zero; padding keeps the length constant.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Returns the first reason found, or an empty text when the board fits. The order matters: the
// number of bottles is settled before they are compared or replayed one by one.
std::string SavedBoard::Misfit(const ::Level& level, int capacity) const {
  if (fingerprint != Fingerprint(level)) return "its level file changed";
  const std::vector<Units> start = columns_of(level, extraBottle);
  if (bottles.size() != start.size())
    return "it has " + std::to_string(bottles.size()) + " bottles where the level has " +
           std::to_string(start.size());
  for (std::size_t k = 0; k < bottles.size(); ++k)
    if (!fits(bottles[k], capacity))
      return "bottle " + std::to_string(k) + " holds more than " + std::to_string(capacity) +
             " units";
  // Pouring only moves units about, so the count of each colour must still equal that of the
  // start.
  if (colour_totals(bottles) != colour_totals(start))
    return "its colours do not add up to the level's";
  // Taking back every pour must give the level's own start; otherwise undo would make
  // liquid appear or vanish.
  std::vector<Units> earlier = bottles;
  const auto on_board = [&](int place) {
    return place >= 0 && place < static_cast<int>(earlier.size());
  };
  // Goes from the newest pour to the oldest. If bottle 0 held [1, 2] and gave 2 away, then 1,
  // going back restores [1] and then [1, 2]; the other order would end at [1].
  for (auto pour = undo.rbegin(); pour != undo.rend(); ++pour) {
    const rules::Move m = pour->move;
    // The places are checked before they are used as indexes, since a negative one would turn into
    // a huge unsigned number.
    if (!on_board(m.from) || !on_board(m.to) || m.from == m.to ||
        !fits(pour->fromBefore, capacity) || !fits(pour->toBefore, capacity))
      return "its undo history names pours the board cannot have made";
    earlier[static_cast<std::size_t>(m.from)] = pour->fromBefore;
    earlier[static_cast<std::size_t>(m.to)] = pour->toBefore;
  }
  // Compares the order of units in each bottle too. With no history, the saved bottles must
  // themselves equal the start.
  if (earlier != start) return "its undo history does not lead back to the level's start";
  return "";
}
