#include "newscrepts/PourDecision.h"

#include <cmath>

#include "newscrepts/Bottle_Holder.h"

namespace {

// A bottle in whole units, and how many of them its top band holds.
struct Reading {
  rules::Column units;
  int top = 0;
};

// Bands the game makes are whole. One between whole units (set up by hand, or left by a pour
// cut short) ends where the running total rounds to, ties to even as fullness rounds, so a
// bottle reads exactly as full as IsFull says; a top band that would get no unit while it
// holds liquid takes the top one, so that its colour is still the one a pour sees.
Reading Read(const Bottle_Holder& bottle) {
  Reading r;
  float total = 0;
  std::size_t belowTop = 0;
  for (const auto& band : bottle.Liquids()) {
    belowTop = r.units.size();
    total += band->_Value();
    const double reach = std::nearbyint(static_cast<double>(total));
    if (reach > static_cast<double>(r.units.size()))
      r.units.resize(static_cast<std::size_t>(reach), band->GId());
  }
  const auto top = bottle.TopLiquid();
  if (top && top->_Value() > 0 && r.units.size() == belowTop) {
    if (r.units.empty())
      r.units.push_back(top->GId());
    else
      r.units.back() = top->GId();
    belowTop = r.units.size() - 1;
  }
  r.top = static_cast<int>(r.units.size() - belowTop);
  return r;
}

// A reading past the capacity loses units at the bottom: a pour only sees the top band and
// the room left, and such a bottle is full either way.
rules::Column Fit(rules::Column units, int capacity) {
  const auto over = static_cast<std::ptrdiff_t>(units.size()) - capacity;
  if (over > 0) units.erase(units.begin(), units.begin() + over);
  return units;
}

}  // namespace

rules::Column PourDecision::UnitsOf(const Bottle_Holder& bottle) { return Read(bottle).units; }

PourDecision PourDecision::Of(const Bottle_Holder& from, const Bottle_Holder& to) {
  const int capacity = to.MAXValue();
  if (capacity < 1) return {};
  const Reading source = Read(from);
  const rules::Board pair({Fit(source.units, capacity), Fit(UnitsOf(to), capacity)}, capacity);
  const int units = pair.pour_amount({0, &from == &to ? 0 : 1});
  if (units == 0) return {};
  // The pouring band keeps exactly the whole units the rules leave in it, or goes whole; on
  // the whole bands of play that moves the units themselves.
  const float height = from.TopLiquid()->_Value();
  const int left = source.top - units;
  return {units, left > 0 ? height - static_cast<float>(left) : height};
}
