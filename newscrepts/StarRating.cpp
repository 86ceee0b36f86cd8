/*
 * Grades a win by its pours: with par 12, 12 unaided earn three stars, 15 still two.
 */
#include "newscrepts/StarRating.h"

#include <algorithm>

int StarRating::Slack(int par) { return std::max(2, par / 4); }

int StarRating::Stars(int moves, std::optional<int> par, bool aided) {
  if (!par) return aided ? 1 : 2;
  if (moves <= *par && !aided) return 3;
  if (moves <= *par + Slack(*par)) return 2;
  return 1;
}
