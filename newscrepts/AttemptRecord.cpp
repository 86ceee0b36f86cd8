/*
 * Takes one attempt from level start to scored win. Begin notes the level and starts a search only
 * when the file gives no par. RecordWin gets the par through ScoringPar, which may block on that
 * search, then hands pours and stars to BestResults.
 */
#include "newscrepts/AttemptRecord.h"

#include <stdexcept>
#include <string>

#include "newscrepts/BestResults.h"
#include "newscrepts/ContinuePoint.h"
#include "newscrepts/StarRating.h"
#include "platform/Log.h"
#include "rules/Board.h"

void AttemptRecord::Begin(GameMode mode, const Level& level, int capacity) {
  mode_ = mode;
  no_ = level.no;
  storedPar_ = level.par;
  ContinuePoint::Played(mode);
  // A level the board cannot lay out is reported where it is laid out; it has no par.
  if (storedPar_ || !level.map || level.map->size() < 2) return;
  rules::LevelMap map;
  for (const LevelColumn& column : *level.map) map.emplace_back(column.begin(), column.end());
  try {
    // If from_level throws, Start is never entered, and ScoringPar later waits on a search that
    // was not started.
    search_.Start(rules::Board::from_level(map, capacity));
  } catch (const std::invalid_argument& e) {
    engine::Log::error("Level " + std::to_string(no_) + " of " + GameModeName(mode) +
                       " cannot be searched for its fewest pours, so it has no par: " + e.what());
  }
}

std::optional<std::int32_t> AttemptRecord::ScoringPar() {
  if (storedPar_) return storedPar_;
  return search_.Wait();
}

void AttemptRecord::RecordWin() {
  const int stars = StarRating::Stars(moves_, ScoringPar(), Aided());
  result_ = BestResults::RecordWin(mode_, no_, moves_, stars);
}
