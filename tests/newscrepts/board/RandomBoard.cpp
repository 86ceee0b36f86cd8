/*
 * Draws random boards and moves for the tests from the caller's generator, so a seed and the same
 * order of calls repeat them.
 */
#include "tests/newscrepts/board/RandomBoard.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/scenes/BoardLook.h"

namespace board_test {

// Both ends are included, and low must not exceed high.
int pick(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution(low, high)(rng);
}

rules::Board random_board(std::mt19937& rng) {
  constexpr int kCapacity = content::BoardLook::kCapacity;
  const int bottles = pick(rng, 3, 10);
  std::vector<int> colours;
  // A colour may be drawn twice, so four draws can give fewer colours.
  for (int k = pick(rng, 1, 4); k > 0; --k) colours.push_back(pick(rng, 0, Palette::Count() - 1));
  std::vector<rules::Column> columns(static_cast<std::size_t>(bottles));
  // Leaves at least one bottle empty and at least one filled.
  const int empties = pick(rng, 1, std::min(3, bottles - 1));
  for (int b = empties; b < bottles; ++b)
    for (int u = pick(rng, 1, kCapacity); u > 0; --u)
      columns[static_cast<std::size_t>(b)].push_back(one_of(rng, colours));
  std::shuffle(columns.begin(), columns.end(), rng);
  return rules::Board(std::move(columns), kCapacity);
}

rules::Move random_move(std::mt19937& rng, const rules::Board& board) {
  const std::vector<rules::Move> legal = board.legal_moves();
  // About half the moves are legal ones when there are any; the rest are arbitrary pairs, which
  // may be refused or name one bottle twice.
  if (!legal.empty() && pick(rng, 0, 1) == 0) return one_of(rng, legal);
  return {pick(rng, 0, board.size() - 1), pick(rng, 0, board.size() - 1)};
}

}  // namespace board_test
