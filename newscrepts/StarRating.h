#pragma once
#include <optional>

// How many stars a won attempt earns. Three: at most par pours, with no hint and no extra
// bottle. Two: within par plus Slack(par) pours, or at par with an aid. One otherwise. Without
// a known par, nothing proves a win was the best there is, so an unaided win earns two and an
// aided one one.
class StarRating {
 public:
  StarRating() = delete;

  // The pours over par that still earn two stars: a quarter of par, rounded down, and never
  // fewer than two, so that a short level leaves room for one wrong pour and its undo.
  static int Slack(int par);
  // `aided`: a hint was taken or the extra bottle placed on this attempt.
  static int Stars(int moves, std::optional<int> par, bool aided);
};
