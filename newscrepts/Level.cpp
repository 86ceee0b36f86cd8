/*
 * Gives each column of a level as a band sequence, built from a shared column list and an index
 * into it.
 */
#include "newscrepts/Level.h"

Level::Level(std::int32_t number, std::vector<LevelColumn> columns)
    : no(number), map(std::make_shared<std::vector<LevelColumn>>(std::move(columns))) {}

std::vector<LiquidSequence> Level::LiquidDataMap() const {
  std::vector<LiquidSequence> sequences;
  if (!map) return sequences;
  sequences.reserve(map->size());
  for (std::size_t k = 0; k < map->size(); ++k) sequences.emplace_back(map, k);
  return sequences;
}

LiquidSequence Level::GetLiquidDatas(LevelColumn column) {
  // A lone column becomes a one-element list, so its index is 0.
  return LiquidSequence(std::make_shared<const std::vector<LevelColumn>>(1, std::move(column)), 0);
}
