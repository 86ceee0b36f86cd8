#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/GeneratorSettings.h"

namespace tools {

// The generator's settings for each mode, as a designer keeps them in levels/generator.json:
// one object per mode name ("Easy", "Normal", "Hard") holding its "seed" and the four
// `Lvl_Generator` settings.
class GeneratorConfig {
 public:
  // The most levels a mode may ask for, and the most exchanges that scramble one; the time
  // the generator takes grows with both.
  static constexpr std::int32_t kMaxLevels = 10'000;
  static constexpr std::int32_t kMaxExchanges = 1'000;

  struct Mode {
    // With the game's bottle capacity and palette.
    rules::GeneratorSettings settings;
  };

  // Throws std::runtime_error whose text names the file and the key at fault, such as
  // "levels/generator.json: Hard._TGRange.y: expected an integer from 8 to 12, got 13".
  static GeneratorConfig load(const std::string& path);
  // The same for a text already read; `path` only names it in errors.
  static GeneratorConfig parse(const std::string& path, std::string_view text);

  // nullptr when the file has no such mode.
  const Mode* find(const std::string& mode) const;
  // The modes in the file's order.
  std::vector<std::string> modes() const;

  // The generator's settings for a mode: the game's bottle capacity and palette.
  static rules::GeneratorSettings to_settings(const Mode& mode);

 private:
  std::vector<std::pair<std::string, Mode>> modes_;
};

}  // namespace tools
