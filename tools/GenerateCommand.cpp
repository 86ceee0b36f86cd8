/*
 * Turns one mode of the generator config into a level file and prints a one-line summary.
 * Arguments are checked first, then the config, then the levels are made, and the file is written
 * only when all of them exist, so a fault on the way leaves the output file untouched. Bad
 * arguments throw UsageError, while a failed generation is rethrown with the config path and mode
 * in front.
 */
#include "tools/GenerateCommand.h"

#include <chrono>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "base/Excerpt.h"
#include "rules/Generator.h"
#include "tools/CommandArgs.h"
#include "tools/GeneratorConfig.h"
#include "tools/LevelWriter.h"
#include "tools/NumberSpan.h"
#include "tools/ProgressBar.h"

namespace tools {
namespace {

// "Easy, Normal and Hard"
std::string names_of(const std::vector<std::string>& names) {
  // One name stands alone, two are joined by "and", and only longer lists get commas; an empty
  // list gives an empty text.
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

const char* GenerateCommand::usage() {
  return "usage: decant-levels generate --mode NAME [options]\n"
         "\n"
         "Makes the levels of one mode from its settings in the generator config and writes\n"
         "them as a level file, each level with its \"par\", the fewest pours that win it\n"
         "without the extra bottle. The same config and seed always give the same file.\n"
         "\n"
         "  --mode NAME      the mode to make: Easy, Normal or Hard\n"
         "  --config FILE    the generator settings (default levels/generator.json)\n"
         "  --out FILE       the level file to write (default levels/NAME.json)\n"
         "  --seed N         another seed than the config's, to try other levels\n"
         "  -h, --help       this text\n"
         "\n"
         "exit codes: 0 written; 1 a fault in the config or a level it cannot make; 2 bad\n"
         "arguments\n";
}

int GenerateCommand::run(const std::vector<std::string>& arguments, const CommandStreams& io) {
  // No flag stands alone here, so the first set is empty and each of the four names needs a value.
  const CommandArgs args(arguments, {}, {"--mode", "--config", "--out", "--seed"});
  if (!args.positionals().empty())
    throw UsageError("unexpected argument " + engine::excerpt(args.positionals()[0]));
  const std::string config_path = args.value("--config").value_or("levels/generator.json");
  // Read before the config, so a bad seed is a bad argument whatever the config holds.
  const std::uint64_t seed =
      args.number<std::uint64_t>("--seed", 0, 0, std::numeric_limits<std::uint64_t>::max());
  const std::optional<std::string> name = args.value("--mode");
  if (!name) throw UsageError("--mode is missing: which mode, Easy, Normal or Hard?");
  const GeneratorConfig config = GeneratorConfig::load(config_path);
  const GeneratorConfig::Mode* mode = config.find(*name);
  if (mode == nullptr) {
    throw UsageError("no mode \"" + engine::excerpt(*name) + "\" in " + config_path + "; it has " +
                     names_of(config.modes()));
  }
  // Built after the lookup, so the default path can only hold a mode name that the config has.
  const std::string out_path = args.value("--out").value_or("levels/" + *name + ".json");

  rules::GeneratorSettings settings = GeneratorConfig::to_settings(*mode);
  // Asks whether the option was given instead of comparing the number, because 0 is both the
  // fallback and a seed that may be asked for.
  if (args.has("--seed")) settings.seed = seed;
  const auto start = std::chrono::steady_clock::now();
  ProgressBar bar(io.err, *name);
  std::vector<rules::GeneratedLevel> levels;
  try {
    // Inside the try block because the constructor can throw too, when it refuses the settings.
    const rules::Generator generator(settings);
    // The callback runs during generation and draws only on a terminal, so redirected output is
    // not filled with redrawn bars.
    levels = generator.generate([&](int done, int total) {
      if (io.err_is_terminal) bar.show(done, total);
    });
  } catch (const std::exception& e) {
    // The bar is finished on this path as well, before the error travels up to be printed.
    bar.finish();
    throw std::runtime_error(config_path + ": " + *name + ": " + e.what());
  }
  bar.finish();

  // The writer takes two parallel lists, so both are filled in the same loop to keep each par at
  // its map's index.
  std::vector<rules::LevelMap> maps;
  std::vector<int> pars;
  for (const rules::GeneratedLevel& level : levels) {
    maps.push_back(level.map);
    pars.push_back(level.par);
  }
  LevelWriter::write_file(out_path, maps, pars);
  std::ostringstream seconds;
  seconds << std::fixed << std::setprecision(1)
          << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  io.out << out_path << ": " << levels.size() << " levels of " << *name;
  // Guarded because a span of no pars has no lowest or highest value to print.
  if (!pars.empty()) io.out << ", par " << number_span(pars);
  io.out << ", seed " << settings.seed << ", " << seconds.str() << " s\n";
  return 0;
}

}  // namespace tools
