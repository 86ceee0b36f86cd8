#pragma once
#include <cstdint>

// One band of a column: a colour id and its height in liquid units.
struct LiquidData {
  std::int32_t groupId = 0;
  float value = 0;

  bool operator==(const LiquidData&) const = default;
};
