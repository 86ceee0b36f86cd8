#pragma once
#include <map>
#include <vector>

#include "components/board/Advice.h"
#include "rules/Board.h"
#include "rules/Solver.h"

namespace components {

// Answers hints from the solver, remembering what it has proven about the boards of one
// level: a player goes back and forth over the same few boards, and a hint followed is the
// rest of a line already found.
class Adviser {
 public:
  explicit Adviser(rules::SolverOptions options = {});

  // Advice on `now`, where `history` holds the boards undo reaches, the nearest first.
  Advice advise(const rules::Board& now, const std::vector<rules::Board>& history);

 private:
  enum class Verdict { Winnable, Unwinnable, Unknown };

  Verdict verdict(const rules::Board& board);
  // Remembers the first pour of every board along `line` from `board`.
  void learn_line(rules::Board board, const std::vector<rules::Move>& line);
  // A search that stopped because the caller gave up proves nothing.
  bool cancelled() const;

  rules::SolverOptions options_;
  // By the bottles' contents in place: a pour names bottles by their place.
  std::map<std::vector<rules::Column>, rules::Move> first_pours_;
  // By the canonical form: whether a board can be won does not depend on bottle order.
  std::map<std::vector<rules::Column>, bool> winnable_;
};

}  // namespace components
