#pragma once
#include <cstdint>
#include <string>

#include "newscrepts/BestResult.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/WinRecord.h"

// The best result of every level, kept in the player's store beside the progress under keys
// of our own: "Best_<Mode>_<no>_Moves" and "Best_<Mode>_<no>_Stars".
class BestResults {
 public:
  BestResults() = delete;

  // The level's best so far; a stored value out of range (an edited store) counts as none.
  static BestResult Of(GameMode mode, std::int32_t no);
  // Records a won level: its progress, as Res_Manager::CompleteLevel does, and its best
  // result, never lowered, in one group of writes, so that a crash or a failing store never
  // leaves one without the other.
  static WinRecord RecordWin(GameMode mode, std::int32_t no, std::int32_t moves,
                             std::int32_t stars);

  static std::string MovesKey(GameMode mode, std::int32_t no);
  static std::string StarsKey(GameMode mode, std::int32_t no);
};
