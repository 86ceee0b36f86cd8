/*
 * Carries out the pour and win rules on columns kept bottom unit first, so the top of a bottle is
 * the back of its vector. pour_amount() alone decides what is allowed, and legal_moves() and
 * pour() both ask it, so they cannot disagree. The constructor checks capacity and ids, and a pour
 * keeps them valid. Bottle order is removed by sorting a copy, which the hash then reads.
 */
#include "rules/Board.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace rules {

int band_count(const Column& column) {
  int bands = 0;
  for (std::size_t i = 0; i < column.size(); ++i) {
    if (i == 0 || column[i] != column[i - 1]) ++bands;
  }
  return bands;
}

// Walks down from the top until the id changes: [0,1,1] gives 2. An empty column ends the loop
// before back() is read.
int top_run(const Column& column) {
  int run = 0;
  for (auto it = column.rbegin(); it != column.rend() && *it == column.back(); ++it) ++run;
  return run;
}

Board::Board(std::vector<Column> columns, int capacity)
    : columns_(std::move(columns)), capacity_(capacity) {
  if (capacity_ < 1) {
    throw std::invalid_argument("capacity must be at least 1, got " + std::to_string(capacity_));
  }
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (static_cast<int>(columns_[i].size()) > capacity_) {
      throw std::invalid_argument("column " + std::to_string(i) + " holds " +
                                  std::to_string(columns_[i].size()) +
                                  " units, more than the capacity " + std::to_string(capacity_));
    }
    for (int id : columns_[i]) {
      if (id < 0) {
        throw std::invalid_argument("column " + std::to_string(i) +
                                    " holds the negative colour id " + std::to_string(id));
      }
    }
  }
}

Board Board::from_level(const LevelMap& level, int capacity) {
  if (level.size() < 2) {
    throw std::invalid_argument(
        "a level needs at least one bottle besides the extra bottle's column, got " +
        std::to_string(level.size()) + " columns");
  }
  // The size check above keeps end() - 1 valid. The column left out here is not checked against
  // the capacity or for negative ids.
  return Board({level.begin(), level.end() - 1}, capacity);
}

int Board::pour_amount(Move move) const {
  if (move.from == move.to || move.from < 0 || move.to < 0 || move.from >= size() ||
      move.to >= size()) {
    return 0;
  }
  const Column& source = columns_[move.from];
  const Column& target = columns_[move.to];
  if (source.empty()) return 0;
  const int room = capacity_ - static_cast<int>(target.size());
  // An empty target takes any colour and has room for at least one unit, as the capacity is at
  // least 1.
  if (!target.empty() && (target.back() != source.back() || room <= 0)) return 0;
  // A band may be split: at capacity 4, [0,1,1,1] onto [2,1,1] has room 1, so one unit moves and
  // two stay.
  return std::min(top_run(source), room);
}

std::vector<Move> Board::legal_moves() const {
  std::vector<Move> moves;
  for (int from = 0; from < size(); ++from) {
    for (int to = 0; to < size(); ++to) {
      if (can_pour({from, to})) moves.push_back({from, to});
    }
  }
  return moves;
}

int Board::pour(Move move) {
  const int amount = pour_amount(move);
  if (amount == 0) {
    throw std::invalid_argument("the pour from column " + std::to_string(move.from) +
                                " to column " + std::to_string(move.to) + " is not allowed");
  }
  Column& source = columns_[move.from];
  Column& target = columns_[move.to];
  // The two columns are distinct, since pour_amount() gives 0 for equal indices, so growing the
  // target leaves the source intact until it is cut.
  target.insert(target.end(), amount, source.back());
  source.resize(source.size() - amount);
  return amount;
}

bool Board::is_won() const {
  std::set<int> seen;
  for (const Column& column : columns_) {
    if (column.empty()) continue;
    // With a single band, the front id stands for the whole column. Bottles need not be full:
    // [1,1] [] is won at any capacity that holds it.
    if (band_count(column) > 1 || !seen.insert(column.front()).second) return false;
  }
  return true;
}

Board Board::canonical() const {
  Board sorted = *this;
  std::ranges::sort(sorted.columns_);
  return sorted;
}

std::uint64_t Board::canonical_hash() const {
  // FNV-1a over the sorted columns, each closed by a marker no colour id can take.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 0x100000001b3ull;
  };
  mix(static_cast<std::uint64_t>(capacity_));
  for (const Column& column : canonical().columns_) {
    for (int id : column) mix(static_cast<std::uint64_t>(id));
    // Without the marker, [0] [1] and [0,1] would feed the same ids in the same order.
    mix(~0ull);
  }
  return hash;
}

std::string describe(const Board& board) {
  std::string text;
  for (const Column& column : board.columns()) {
    if (!text.empty()) text += ' ';
    text += '[';
    for (std::size_t i = 0; i < column.size(); ++i) {
      if (i > 0) text += ',';
      text += std::to_string(column[i]);
    }
    text += ']';
  }
  return text;
}

}  // namespace rules
