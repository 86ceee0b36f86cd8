#pragma once
#include <string>
#include <vector>

#include "newscrepts/LevelGroup.h"

// What one level file gave: its levels, or the reasons it was refused.
struct LevelFileResult {
  // Holds no levels when `errors` is not empty: a refused file never reaches the board.
  LevelGroup group;
  // One line per fault, each naming the file, the level and the column where it lies.
  std::vector<std::string> errors;
  // The text is not JSON at all, as opposed to JSON whose levels fail a check.
  bool unreadable = false;

  bool ok() const { return errors.empty(); }
};
