#pragma once
#include <string>
#include <vector>

#include "rules/Solver.h"
#include "tools/LevelFile.h"

namespace tools {

// What the solver made of one level: its board is the level's bottles without the extra
// bottle, and a full search on it proves its par or proves it cannot be won.
struct LevelCheck {
  int no = 0;
  rules::LevelMap map;
  rules::SolveResult result;
};

struct FileCheck {
  std::string path;
  // One per level, in file order; empty when the game would refuse the file.
  std::vector<LevelCheck> levels;
  // The game's own errors for the file, then one line per level that cannot be won without
  // the extra bottle, ran out of budget, or stores another par than the proven one.
  std::vector<std::string> faults;

  bool ok() const { return faults.empty(); }
};

// Checks a level file the way the game loads it and then solves every level.
class LevelValidator {
 public:
  // `jobs`: levels solved at the same time; 0 takes one per processor.
  explicit LevelValidator(rules::SolverOptions options = {}, unsigned jobs = 0);

  FileCheck check(const LevelFile& file) const;

 private:
  std::vector<rules::SolveResult> solve_all(const std::vector<rules::LevelMap>& maps) const;

  rules::Solver solver_;
  unsigned jobs_;
};

}  // namespace tools
