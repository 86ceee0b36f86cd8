/*
 * Merges a win into the level's stored best. RecordWin reads the earlier best through Of before
 * writing, so an unusable record counts as none and is replaced.
 */
#include "newscrepts/BestResults.h"

#include <algorithm>

#include "newscrepts/Ppref_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace {

// The mode's name is part of the key, so renaming a mode would orphan its stored results.
std::string Prefix(GameMode mode, std::int32_t no) {
  return "Best_" + GameModeName(mode) + "_" + std::to_string(no) + "_";
}

}  // namespace

std::string BestResults::MovesKey(GameMode mode, std::int32_t no) {
  return Prefix(mode, no) + "Moves";
}

std::string BestResults::StarsKey(GameMode mode, std::int32_t no) {
  return Prefix(mode, no) + "Stars";
}

BestResult BestResults::Of(GameMode mode, std::int32_t no) {
  BestResult best;
  best.moves = Ppref_Manager::GetInt(MovesKey(mode, no), 0);
  best.stars = Ppref_Manager::GetInt(StarsKey(mode, no), 0);
  // Half a result is no result: a win always stores both.
  if (best.moves < 1 || best.stars < 1 || best.stars > 3) return {};
  return best;
}

WinRecord BestResults::RecordWin(GameMode mode, std::int32_t no, std::int32_t moves,
                                 std::int32_t stars) {
  WinRecord win;
  win.moves = moves;
  win.stars = stars;
  const BestResult before = Of(mode, no);
  // Each half is merged alone: 12 pours with 2 stars, then a win of 15 with 3, keeps 12 and 3.
  win.best = before.Any() ? BestResult{std::min(before.moves, moves), std::max(before.stars, stars)}
                          : BestResult{moves, stars};
  // A first win has nothing to beat, so it is not flagged as a new best.
  win.newBest = before.Any() && (moves < before.moves || stars > before.stars);
  const bool kept = engine::KeyValueStore::current().write_together([&] {
    Res_Manager::CompleteLevel(mode, no);
    Ppref_Manager::SetInt(MovesKey(mode, no), win.best.moves);
    Ppref_Manager::SetInt(StarsKey(mode, no), win.best.stars);
  });
  // The caller still gets the win's result when storing fails.
  if (!kept)
    engine::Log::error("The win of level " + std::to_string(no) + " of " + GameModeName(mode) +
                       " could not be stored; its progress and best stay as they were");
  return win;
}
