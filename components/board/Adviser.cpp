/*
 * Answers from remembered results where it can and from a solver search otherwise. advise() tries
 * a known first pour, then solves the board, and if that is lost walks the undo boards through
 * verdict(). Both keep what they prove in the two maps.
 */
#include "components/board/Adviser.h"

#include <cassert>

namespace components {

Adviser::Adviser(rules::SolverOptions options) : options_(options) {}

bool Adviser::cancelled() const { return options_.cancel && options_.cancel->load(); }

void Adviser::learn_line(rules::Board board, const std::vector<rules::Move>& line) {
  for (const rules::Move move : line) {
    first_pours_[board.columns()] = move;
    winnable_[board.canonical().columns()] = true;
    board.pour(move);
  }
}

Adviser::Verdict Adviser::verdict(const rules::Board& board) {
  if (board.is_won()) return Verdict::Winnable;
  const std::vector<rules::Column> key = board.canonical().columns();
  if (const auto known = winnable_.find(key); known != winnable_.end())
    return known->second ? Verdict::Winnable : Verdict::Unwinnable;
  const rules::SolveResult result = rules::Solver(options_).solve(board);
  // Must come before the result is stored: a search cut short would otherwise mark the board
  // unwinnable for as long as this object lives.
  if (result.status == rules::SolveStatus::OutOfBudget || cancelled()) return Verdict::Unknown;
  if (result.solved()) {
    learn_line(board, result.moves);
    return Verdict::Winnable;
  }
  winnable_[key] = false;
  return Verdict::Unwinnable;
}

Advice Adviser::advise(const rules::Board& now, const std::vector<rules::Board>& history) {
  if (now.is_won()) return {Advice::Kind::Won, {}, -1};
  if (const auto known = first_pours_.find(now.columns()); known != first_pours_.end())
    return {Advice::Kind::Pour, known->second, -1};
  const auto unwinnable = winnable_.find(now.canonical().columns());
  // A board can be known as winnable yet have no first pour, when only the same bottles in another
  // order were solved. It is searched again, since a pour names places.
  if (unwinnable == winnable_.end() || unwinnable->second) {
    // Only a proven fewest line may be offered: a longer one would lead the player astray.
    const rules::SolveResult result = rules::Solver(options_).solve(now);
    if (result.status == rules::SolveStatus::OutOfBudget || cancelled()) return {};
    if (result.solved()) {
      assert(result.proven_fewest && !result.moves.empty());
      learn_line(now, result.moves);
      return {Advice::Kind::Pour, result.moves.front(), -1};
    }
    winnable_[now.canonical().columns()] = false;
  }
  for (std::size_t k = 0; k < history.size(); ++k) {
    const Verdict v = verdict(history[k]);
    if (v == Verdict::Unknown) return {};
    // history[0] is one pour back, hence k + 1: if history[0] is lost and history[1] can be won,
    // undo is 2.
    if (v == Verdict::Winnable) return {Advice::Kind::DeadEnd, {}, static_cast<int>(k + 1)};
  }
  return {Advice::Kind::DeadEnd, {}, -1};
}

}  // namespace components
