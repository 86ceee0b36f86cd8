#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "rules/Board.h"
#include "rules/Difficulty.h"
#include "rules/ModePlan.h"
#include "rules/Move.h"
#include "rules/Solver.h"

namespace rules {

struct GeneratedLevel {
  // The board's columns and, last, the extra bottle's column, which is always empty.
  LevelMap map;
  // Solves the board without the extra bottle.
  std::vector<Move> solution;
  Difficulty difficulty;
};

// Makes levels from a seed: shuffles the units of the colours over the bottles and keeps
// a shuffle only when it is not already won, has no bottle already finished and the
// solver solves it without the extra bottle.
class Generator {
 public:
  // Colour ids are drawn from 0 .. kPaletteSize - 1.
  static constexpr int kPaletteSize = 12;

  explicit Generator(std::uint64_t seed, SolverOptions solver = {});

  // One level of the given shape, or none when `attempts` shuffles gave none worth
  // keeping. Throws std::invalid_argument for a shape that cannot be built.
  std::optional<GeneratedLevel> generate(const LevelShape& shape, int attempts = 100);

  // The levels of a whole mode, tier after tier, each tier rising in difficulty, no
  // level twice. Throws std::runtime_error naming the mode and the tier when the
  // shuffles do not give enough distinct levels.
  static std::vector<GeneratedLevel> generate_mode(const ModePlan& plan);

  // Measures a level on a solution of its board.
  static Difficulty measure(const Board& board, const std::vector<Move>& solution,
                            std::size_t states);

 private:
  int below(int bound);
  template <typename T>
  void shuffle(std::vector<T>& items);
  LevelMap shuffled_level(const LevelShape& shape);

  std::mt19937_64 random_;
  Solver solver_;
};

}  // namespace rules
