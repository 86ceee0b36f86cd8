#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Move.h"

namespace rules {

// The colour id of each unit of one bottle, bottom unit first.
using Column = std::vector<int>;
// The columns of a level as a level file lists them: the bottles on the board, then the
// extra bottle's content as the last column.
using LevelMap = std::vector<Column>;

// Number of bands in a column: runs of equal consecutive ids count once.
int band_count(const Column& column);
// Units in the top band of a column; 0 when it is empty.
int top_run(const Column& column);

// The bottles on the board as plain columns, with the pour and win rules of play. This is
// the reference the solver, the generator and the tests all check against.
class Board {
 public:
  static constexpr int kDefaultCapacity = 4;

  // Throws std::invalid_argument when a column holds more than `capacity` units or a
  // negative colour id.
  explicit Board(std::vector<Column> columns, int capacity = kDefaultCapacity);
  // The board of a level: every column but the last, which waits for the extra bottle.
  static Board from_level(const LevelMap& level, int capacity = kDefaultCapacity);

  const std::vector<Column>& columns() const { return columns_; }
  int capacity() const { return capacity_; }
  int size() const { return static_cast<int>(columns_.size()); }

  // Units the pour would move: the top band, as far as the target has room; 0 when the
  // pour is not allowed (bad column, same column, empty source, full target or a target
  // whose top colour differs).
  int pour_amount(Move move) const;
  bool can_pour(Move move) const { return pour_amount(move) > 0; }
  // Every allowed pour, sources in column order.
  std::vector<Move> legal_moves() const;
  // Applies the pour and returns the units moved; throws std::invalid_argument when it is
  // not allowed, leaving the board as it was.
  int pour(Move move);
  // No bottle holds more than one band and no colour is found in two bottles.
  bool is_won() const;

  // The same board with its bottles in one fixed order: two boards that differ only by
  // the order of their bottles have equal canonical forms.
  Board canonical() const;
  // A hash of the canonical form, so boards equal up to bottle order hash alike.
  std::uint64_t canonical_hash() const;

  // Equal bottles in equal places and the same capacity.
  friend bool operator==(const Board&, const Board&) = default;

 private:
  std::vector<Column> columns_;
  int capacity_;
};

// "[0,1,1] [] ..." for messages and failure reports.
std::string describe(const Board& board);

}  // namespace rules
