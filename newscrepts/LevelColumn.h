#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// One bottle's content: the colour id of each liquid unit, bottom unit first.
class LevelColumn {
 public:
  // Empty when the file gave no "values"; the bottle is then empty, as with an empty list.
  std::optional<std::vector<std::int32_t>> values;

  LevelColumn() = default;
  explicit LevelColumn(std::vector<std::int32_t> units) : values(std::move(units)) {}

  const std::int32_t* begin() const { return values ? values->data() : nullptr; }
  const std::int32_t* end() const { return values ? values->data() + values->size() : nullptr; }
};
