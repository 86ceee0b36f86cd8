#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Solver.h"

namespace rules {

// The shape of a generated level. Every colour has `capacity` units, spread over
// `filled_bottles` bottles; `empty_bottles` more start empty.
struct LevelShape {
  int colours = 2;
  int filled_bottles = 2;
  int empty_bottles = 1;
  int capacity = Board::kDefaultCapacity;
};

// A run of levels of one shape inside a mode: `count` levels picked from `candidates`
// distinct generated ones, spread from the easiest to the hardest.
struct Tier {
  LevelShape shape;
  int count = 0;
  int candidates = 0;
};

// Everything that decides the levels of one mode, so that a mode file can be made again
// byte for byte.
struct ModePlan {
  std::string name;
  std::uint64_t seed = 0;
  SolverOptions solver;
  std::vector<Tier> tiers;
};

// The plans behind levels/Easy.json, levels/Normal.json and levels/Hard.json, in mode
// order. Changing one changes the shipped levels.
std::vector<ModePlan> shipped_mode_plans();

}  // namespace rules
