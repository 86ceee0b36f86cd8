#pragma once
#include "rules/Board.h"

class Bottle_Holder;

// Whether one bottle may pour into another and how much liquid moves, as the rules of play
// decide it on the two bottles read in whole units. The board's taps and the pour itself both
// ask here, so the game cannot drift from the rules the solver and the level tools use.
struct PourDecision {
  // Units the rules move; 0 when they refuse the pour.
  int units = 0;
  // Liquid that leaves the pouring band for those units.
  float amount = 0;

  bool allowed() const { return units > 0; }

  // The pour from `from` into `to`; refused for a bottle into itself.
  static PourDecision Of(const Bottle_Holder& from, const Bottle_Holder& to);
  // The colour id of every unit of `bottle`, bottom first, as the rules count them.
  static rules::Column UnitsOf(const Bottle_Holder& bottle);
};
