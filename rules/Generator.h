#pragma once
#include <cstddef>
#include <functional>
#include <set>
#include <vector>

#include "rules/Board.h"
#include "rules/GeneratorSettings.h"
#include "rules/Move.h"

namespace rules {

struct GeneratedLevel {
  // The board's columns and, last, the extra bottle's column, which is always empty.
  LevelMap map;
  // A shortest solution of the board without the extra bottle, proven so.
  std::vector<Move> solution;
  // The fewest pours that win the level: solution.size().
  int par = 0;
};

// What one level of a mode is made of.
struct LevelShape {
  int colours = 0;
  int empties = 0;
  int scramble = 0;

  // Bottles on the board plus the extra bottle's slot.
  int columns() const { return colours + empties + 1; }
  // The board lays more than five slots out on two rows.
  bool two_rows() const { return columns() > 5; }
};

// Makes the levels of one mode from its settings. A candidate starts from the solved board,
// each colour in a bottle of its own and the empty bottles after them, and gets a number of
// exchanges of single units between two filled bottles. It is kept only when no bottle is
// already complete (so it is not won either), it differs from every earlier level of the
// mode and the solver proves it winnable without the extra bottle; its fewest pours are its
// par. No level has a lower par than the one before it, nor one more than kMostRise higher.
class Generator {
 public:
  // The solver gives up on a candidate after meeting this many states; a count rather than
  // a time, so the levels never depend on the machine.
  static constexpr std::size_t kSolverStates = 1'500'000;
  // Winnable candidates a level looks at before taking the easiest of them that is hard
  // enough; one as hard as the level before ends the search at once.
  static constexpr int kChoices = 8;
  // A level is at most this many pours longer than the one before, so that one rare hard
  // candidate does not lift the rest of the mode out of reach.
  static constexpr int kMostRise = 2;
  // Candidates a level may draw in all before its settings are deemed unable to make it.
  static constexpr int kAttempts = 20000;

  // Throws std::invalid_argument whose text starts with the setting at fault, as
  // "_TGRange.y: ...".
  explicit Generator(GeneratorSettings settings);

  const GeneratorSettings& settings() const { return settings_; }

  // The shape of the level at `index` (0-based). The colours step from x to y, each count
  // lasting longer than the one before (puzzles of few colours run out soon); the empty
  // bottles step in runs of equal length; the exchanges go evenly from x to y, but never
  // below half the colours, as fewer would leave a bottle untouched and so complete.
  LevelShape shape(int index) const;

  // The whole mode; progress(done, total) after each level. Throws std::runtime_error
  // naming the level it could not make.
  std::vector<GeneratedLevel> generate(const std::function<void(int, int)>& progress = {}) const;
  // The first `count` levels: the same as the start of the whole mode.
  std::vector<GeneratedLevel> generate_first(
      int count, const std::function<void(int, int)>& progress = {}) const;
  // The level at `index` that follows `earlier`, the maps of the levels before it, the last
  // of which has par `previous_par` (0 for the first level): what the whole mode would hold
  // there, so one level of a shipped file can be checked without making all before it.
  GeneratedLevel level(int index, const std::vector<LevelMap>& earlier, int previous_par) const;

  // The form two levels share when they are the same puzzle: bottle order does not count,
  // nor, for levels of up to five colours, which colours are which.
  static std::vector<Column> puzzle_key(const LevelMap& map, int capacity);

 private:
  using Seen = std::set<std::vector<Column>>;

  GeneratedLevel make(int index, const Seen& seen, int previous_par) const;

  GeneratorSettings settings_;
};

}  // namespace rules
