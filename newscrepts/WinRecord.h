#pragma once
#include <cstdint>

#include "newscrepts/BestResult.h"

// What a win did to the level's best result.
struct WinRecord {
  std::int32_t moves = 0;
  std::int32_t stars = 0;
  // The best after this win.
  BestResult best;
  // This win beat an earlier one in pours or stars.
  bool newBest = false;
};
