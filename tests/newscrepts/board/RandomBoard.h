#pragma once
#include <random>
#include <vector>

#include "rules/Board.h"

namespace board_test {

int pick(std::mt19937& rng, int low, int high);

template <class T>
const T& one_of(std::mt19937& rng, const std::vector<T>& items) {
  return items[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(items.size()) - 1))];
}

// A few colours from anywhere in the palette, so that tops often match; random fills, some
// bottles full, a few empty.
rules::Board random_board(std::mt19937& rng);

// Half the time an allowed pour, when there is one; otherwise any pair of bottles.
rules::Move random_move(std::mt19937& rng, const rules::Board& board);

}  // namespace board_test
