#include "components/board/BoardConverter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/PourDecision.h"
#include "platform/Quat.h"
#include "platform/Transform.h"
#include "platform/Vec2.h"

namespace components {
namespace {

// Settled heights are rounded exactly; anything further off is a pour under way.
constexpr float kWhole = 1e-4f;
// A flight ends on its end point and a turn back on upright; a bottle farther off than
// this, in world units or in degrees, is still on its way.
constexpr float kAtRest = 1e-4f;
constexpr float kUpright = 0.01f;

bool Whole(float v) { return std::fabs(v - std::round(v)) <= kWhole; }

bool Standing(const Bottle_Holder& bottle) {
  const engine::Vec2 rest =
      bottle.IsPen() ? bottle.PendingPoint() : engine::Vec2(bottle.OriginalPoint());
  const engine::Vec2 at(bottle.transform().position());
  return (at - rest).length() <= kAtRest &&
         std::fabs(bottle.transform().rotation().z_degrees()) <= kUpright;
}

// Counted from 1, as the level loader counts a map's columns.
std::string ColumnName(std::size_t k, std::size_t count) {
  return "column " + std::to_string(k + 1) + (k + 1 == count ? " (the extra bottle's)" : "");
}

// The colour id of every unit, bottom first, as the board's own pours count them; empty
// unless the bottle stands still with whole bands.
std::optional<rules::Column> ColumnOf(const Bottle_Holder& bottle) {
  if (!bottle.Initialized() || !Standing(bottle)) return std::nullopt;
  for (const auto& band : bottle.Liquids())
    // A band of height 0 is the one a pour into an empty bottle has just begun to fill.
    if (!band || !Whole(band->_Value()) || band->_Value() < 0.5f) return std::nullopt;
  return PourDecision::UnitsOf(bottle);
}

// The units of recorded bands, each band ending where the running total rounds to, as a
// bottle's own bands are read.
rules::Column UnitsOf(const std::vector<LiquidData>& bands) {
  rules::Column units;
  float total = 0;
  for (const LiquidData& band : bands) {
    total += band.value;
    const auto reach = static_cast<std::size_t>(std::max(0.0f, std::nearbyint(total)));
    if (reach > units.size()) units.resize(reach, band.groupId);
  }
  return units;
}

}  // namespace

std::vector<rules::Board> BoardConverter::UndoBoards(const Level_Manager& board,
                                                     const rules::Board& now) {
  std::vector<rules::Board> boards;
  std::vector<rules::Column> columns = now.columns();
  const auto& history = board.UndoHistory();
  for (auto record = history.rbegin(); record != history.rend(); ++record) {
    const auto size = static_cast<int>(columns.size());
    // Every pour on record is between bottles on the board; the extra bottle stays once placed.
    if (record->Pour.from < 0 || record->Pour.from >= size || record->Pour.to < 0 ||
        record->Pour.to >= size)
      break;
    columns[static_cast<std::size_t>(record->Pour.from)] = UnitsOf(record->FromBefore);
    columns[static_cast<std::size_t>(record->Pour.to)] = UnitsOf(record->ToBefore);
    boards.emplace_back(columns, now.capacity());
  }
  return boards;
}

std::optional<rules::Board> BoardConverter::FromGame(const Level_Manager& board) {
  if (board._IsTra || board.Holders().empty()) return std::nullopt;
  std::vector<rules::Column> columns;
  const int capacity = board.Holders().front() ? board.Holders().front()->MAXValue() : 0;
  for (const auto& holder : board.Holders()) {
    if (!holder || holder->MAXValue() != capacity) return std::nullopt;
    std::optional<rules::Column> units = ColumnOf(*holder);
    if (!units) return std::nullopt;
    columns.push_back(std::move(*units));
  }
  return rules::Board(std::move(columns), capacity);
}

Level BoardConverter::ToLevel(const rules::Board& board, const rules::Column& extra, int colours,
                              std::int32_t no) {
  if (board.capacity() != rules::Board::kDefaultCapacity)
    throw std::invalid_argument("the board's bottles hold " + std::to_string(board.capacity()) +
                                " units; the game's hold " +
                                std::to_string(rules::Board::kDefaultCapacity));
  std::vector<rules::Column> all = board.columns();
  all.push_back(extra);
  std::vector<LevelColumn> map;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (static_cast<int>(all[k].size()) > board.capacity())
      throw std::invalid_argument(
          ColumnName(k, all.size()) + " holds " + std::to_string(all[k].size()) +
          " units, more than the capacity " + std::to_string(board.capacity()));
    for (const int id : all[k])
      if (id < 0 || id >= colours)
        throw std::invalid_argument(ColumnName(k, all.size()) + " holds the colour id " +
                                    std::to_string(id) + ", outside the palette of " +
                                    std::to_string(colours));
    map.emplace_back(std::vector<std::int32_t>(all[k].begin(), all[k].end()));
  }
  return Level(no, std::move(map));
}

}  // namespace components
