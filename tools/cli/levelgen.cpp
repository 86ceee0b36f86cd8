// decant-levelgen: makes levels/Easy.json, levels/Normal.json and levels/Hard.json again
// from their fixed plans. The output depends only on the plans, so a second run changes
// nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "rules/Generator.h"
#include "tools/LevelWriter.h"
#include "rules/ModePlan.h"

// Works through the plans one after another and prints a line of figures for each. A wrong
// argument count returns 2 before anything is generated; an exception returns 1 and leaves the
// remaining plans undone.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <levels directory>\n", argv[0]);
    return 2;
  }
  const std::string directory = argv[1];
  try {
    for (const rules::ModePlan& plan : rules::shipped_mode_plans()) {
      const auto start = std::chrono::steady_clock::now();
      const std::vector<rules::GeneratedLevel> levels = rules::Generator::generate_mode(plan);
      std::vector<rules::LevelMap> maps;
      for (const rules::GeneratedLevel& level : levels) maps.push_back(level.map);
      const std::string path = directory + "/" + plan.name + ".json";
      tools::LevelWriter::write_file(path, maps);
      // Compares the levels by their move counts but yields whole levels, which is why the count
      // is read from each again below. The range must hold at least one level.
      const auto [fewest, most] = std::ranges::minmax(levels, {}, [](const auto& level) {
        return level.difficulty.moves;
      });
      // The clock was started before generate_mode, so the time covers more than the generating
      // alone.
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("%s: %zu levels, %d to %d moves, %.2f s\n", path.c_str(), levels.size(),
                  fewest.difficulty.moves, most.difficulty.moves, seconds);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "decant-levelgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
