#pragma once
#include <cstdint>
#include <string_view>

#include "rules/GeneratorSettings.h"

// Settings a designer may keep for generating levels. The game reads none of them: its
// levels come only from the level files.
class Lvl_Generator {
 public:
  struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;
  };

  static constexpr std::string_view TSWAP_RANGE = rules::GeneratorSettings::kScrambleKey;
  static constexpr std::string_view TG_RANGE = rules::GeneratorSettings::kColoursKey;
  static constexpr std::string_view EH_RANGE = rules::GeneratorSettings::kEmptiesKey;
  static constexpr std::string_view TL_COUNT = rules::GeneratorSettings::kCountKey;

  IntPair _TSRange;
  IntPair _TGRange;
  IntPair _ExtHRange;
  std::int32_t _TLCount = 0;
};
