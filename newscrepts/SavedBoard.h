#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "rules/Move.h"

// A board left part-way through a level, as the store keeps it: the level it belongs to, the
// colour id of every unit of every bottle (bottom first, as the level files write a column),
// whether the extra bottle was out, and the pours undo can still take back.
struct SavedBoard {
  using Units = std::vector<std::int32_t>;

  // One pour undo can take back: the bottles by their place on the board, the colour and
  // amount that moved, and both bottles as they were before it.
  struct Pour {
    rules::Move move;
    std::int32_t colour = 0;
    std::int32_t amount = 0;
    Units fromBefore;
    Units toBefore;

    bool operator==(const Pour&) const = default;
  };

  GameMode mode = GameMode::Easy;
  std::int32_t level = 0;
  // Fingerprint(level) of the level this board was played on.
  std::string fingerprint;
  bool extraBottle = false;
  std::vector<Units> bottles;
  // Oldest first.
  std::vector<Pour> undo;

  bool operator==(const SavedBoard&) const = default;

  // One line of JSON.
  std::string ToText() const;
  // Reads what ToText wrote. Throws JsonError naming `source` and the member at fault.
  static SavedBoard FromText(std::string_view text, const std::string& source);

  // Tells a level's map from any other: a designer who edits the level file changes it.
  static std::string Fingerprint(const ::Level& level);
  // Why this board cannot be played as `level` with bottles of `capacity` units ("its level
  // file changed", ...), or empty when it fits.
  std::string Misfit(const ::Level& level, int capacity) const;
};
