#pragma once
#include <cstdint>
#include <string_view>

// Settings a designer may keep for generating levels. The game reads none of them: its
// levels come only from the level files.
class Lvl_Generator {
 public:
  struct IntPair {
    std::int32_t x = 0;
    std::int32_t y = 0;
  };

  static constexpr std::string_view TSWAP_RANGE = "_TSRange";
  static constexpr std::string_view TG_RANGE = "_TGRange";
  static constexpr std::string_view EH_RANGE = "_ExtHRange";
  static constexpr std::string_view TL_COUNT = "_TLCount";

  IntPair _TSRange;
  IntPair _TGRange;
  IntPair _ExtHRange;
  std::int32_t _TLCount = 0;
};
