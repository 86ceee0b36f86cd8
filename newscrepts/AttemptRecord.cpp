#include "newscrepts/AttemptRecord.h"

#include "newscrepts/BestResults.h"
#include "newscrepts/ContinuePoint.h"
#include "newscrepts/StarRating.h"
#include "rules/Board.h"

void AttemptRecord::Begin(GameMode mode, const Level& level, int capacity) {
  mode_ = mode;
  no_ = level.no;
  storedPar_ = level.par;
  ContinuePoint::Played(mode);
  if (storedPar_ || !level.map) return;
  rules::LevelMap map;
  for (const LevelColumn& column : *level.map) map.emplace_back(column.begin(), column.end());
  search_.Start(rules::Board::from_level(map, capacity));
}

std::optional<std::int32_t> AttemptRecord::ScoringPar() {
  if (storedPar_) return storedPar_;
  return search_.Wait();
}

void AttemptRecord::RecordWin() {
  const int stars = StarRating::Stars(moves_, ScoringPar(), Aided());
  result_ = BestResults::RecordWin(mode_, no_, moves_, stars);
}
