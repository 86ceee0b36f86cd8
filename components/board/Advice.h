#pragma once
#include "rules/Move.h"

namespace components {

// What the hint can say about a board.
struct Advice {
  enum class Kind {
    // Nothing left to do.
    Won,
    // `pour` starts a shortest winning line.
    Pour,
    // No win is reachable; `undo` pours taken back reach a board that can still be won, or
    // -1 when not even the first board undo reaches can.
    DeadEnd,
    // The search gave up before it could tell.
    Unknown,
  };
  Kind kind = Kind::Unknown;
  rules::Move pour;
  int undo = -1;

  friend bool operator==(const Advice&, const Advice&) = default;
};

}  // namespace components
