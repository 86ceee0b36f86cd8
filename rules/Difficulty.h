#pragma once
#include <cstddef>
#include <tuple>

namespace rules {

// How hard a level is, as measured on the solution the solver found.
struct Difficulty {
  // Pours in the solution.
  int moves = 0;
  // Mean number of allowed pours on the boards along the solution: the choices the
  // player faces at each step.
  double branching = 0;
  // States the solver met before it found the solution.
  std::size_t states = 0;

  // Longer solutions are harder; with equal length, more choices at each step are.
  friend bool operator<(const Difficulty& a, const Difficulty& b) {
    return std::tie(a.moves, a.branching) < std::tie(b.moves, b.branching);
  }
};

}  // namespace rules
