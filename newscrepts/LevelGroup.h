#pragma once
#include <optional>
#include <vector>

#include "newscrepts/Level.h"

// The levels of one mode, in play order: the root of a level file.
class LevelGroup {
 public:
  // Empty when the file gave no "levels"; the mode then has no levels.
  std::optional<std::vector<Level>> levels;

  const Level* begin() const { return levels ? levels->data() : nullptr; }
  const Level* end() const { return levels ? levels->data() + levels->size() : nullptr; }
};
