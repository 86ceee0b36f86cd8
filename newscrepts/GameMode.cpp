/*
 * Finds a mode's name by using its value as an index into the shared name table.
 */
#include "newscrepts/GameMode.h"

#include "rules/ModeNames.h"

std::string GameModeName(GameMode mode) {
  const auto index = static_cast<std::size_t>(mode);
  // A negative value casts to a huge index, so -1 fails this test and comes out as "-1".
  if (index < rules::kModeNames.size()) return std::string(rules::kModeNames[index]);
  return std::to_string(static_cast<std::int32_t>(mode));
}
