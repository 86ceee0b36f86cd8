/*
 * Checks how a column of unit ids is read as bands, each an id with the length of its run, and how
 * the level records behave around that. Sequences are lazy: they keep their columns alive but read
 * them only when enumerated, so edits to a level show up in sequences made earlier. The record
 * tests cover sharing between copies, absent lists and the fixed mode values.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "newscrepts/LevelGroup.h"
#include "newscrepts/LoadGameData.h"

namespace {

using Bands = std::vector<LiquidData>;

// Sample shared by the band tests: a mixed column, two single units, one solid run, an empty
// column and, last, the extra bottle's. The empty column names its vector type to hold an empty
// list, which differs from LevelColumn(), where the list is absent.
Level FiveColumns() {
  return Level(1, {LevelColumn({0, 0, 1}), LevelColumn({1, 0}), LevelColumn({2, 2, 2}),
                   LevelColumn(std::vector<std::int32_t>{}), LevelColumn({1, 2})});
}

}  // namespace

// Fails the build, not a test run, if the sequence stops working with range algorithms.
static_assert(std::ranges::input_range<LiquidSequence>);

// Only neighbours merge: {2, 5, 2} stays three bands, because joining the two 2s would lose the
// order of the liquid.
TEST(BandMap, EveryRunOfEqualIdsIsOneBandBottomFirst) {
  struct Case {
    std::vector<std::int32_t> units;
    Bands bands;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, {{1, 4}}},
      {{2, 5, 2}, {{2, 1}, {5, 1}, {2, 1}}},
      {{3, 3, 1, 3}, {{3, 2}, {1, 1}, {3, 1}}},
      {{0, 4, 4, 4}, {{0, 1}, {4, 3}}},
      {{7}, {{7, 1}}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Level::GetLiquidDatas(LevelColumn(c.units)).ToVector(), c.bands)
        << "column of " << c.units.size() << " units";
  }
  // An absent list must read like an empty one.
  EXPECT_EQ(Level::GetLiquidDatas(LevelColumn()).ToVector(), Bands{}) << "no values";
}

TEST(BandMap, OneSequencePerColumnInLayoutOrder) {
  const Level level = FiveColumns();
  const std::vector<LiquidSequence> map = level.LiquidDataMap();
  ASSERT_EQ(map.size(), 5u);
  EXPECT_EQ(map[0].ToVector(), (Bands{{0, 2}, {1, 1}}));
  EXPECT_EQ(map[2].ToVector(), (Bands{{2, 3}}));
  // The empty column keeps its place in the map, so an index here is still the column's index in
  // the level.
  EXPECT_EQ(map[3].ToVector(), Bands{});
  EXPECT_EQ(map[4].ToVector(), (Bands{{1, 1}, {2, 1}})) << "the extra bottle's column";
  EXPECT_TRUE(Level().LiquidDataMap().empty()) << "the empty level has no map";
}

TEST(BandMap, ASequenceReadsItsColumnWhenEnumerationBegins) {
  Level level = FiveColumns();
  // The sequences are taken before the edits below, so what they give shows when the column is
  // read.
  const std::vector<LiquidSequence> map = level.LiquidDataMap();
  (*level.map)[0].values = {9, 9};
  (*level.map)[1].values.reset();
  EXPECT_EQ(map[0].ToVector(), (Bands{{9, 2}}));
  EXPECT_EQ(map[1].ToVector(), Bands{});

  // Each enumeration starts from the column as it is then.
  (*level.map)[0].values = {4};
  // The same sequence object was enumerated above and gave {9, 2}; it must not have cached that.
  EXPECT_EQ(map[0].ToVector(), (Bands{{4, 1}}));

  // A column that has gone since gives nothing instead of reading freed memory.
  level.map->clear();
  EXPECT_EQ(map[4].ToVector(), Bands{});
}

TEST(BandMap, SequencesKeepTheirColumnsAliveAfterTheLevelIsGone) {
  // The temporary level dies at the end of this statement, so the sequences must share ownership
  // of the columns. The next line asks the same for a lone column.
  std::vector<LiquidSequence> map = FiveColumns().LiquidDataMap();
  LiquidSequence extra = Level::GetLiquidDatas(LevelColumn({5, 5}));
  EXPECT_EQ(map[2].ToVector(), (Bands{{2, 3}}));
  EXPECT_EQ(extra.ToVector(), (Bands{{5, 2}}));
}

TEST(BandMap, EveryReadBuildsANewListWithTheSameBands) {
  const Level level = FiveColumns();
  std::vector<LiquidSequence> first = level.LiquidDataMap();
  const std::vector<LiquidSequence> second = level.LiquidDataMap();
  // Erasing from one list must not touch the other. Afterwards first[0] is column 1, hence the
  // comparison with second[1].
  first.erase(first.begin());
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(first[0].ToVector(), second[1].ToVector());
  for (std::size_t k = 0; k < second.size(); ++k) {
    EXPECT_EQ(second[k].ToVector(), level.LiquidDataMap()[k].ToVector()) << "column " << k;
  }
}

TEST(LevelRecords, CopiesOfALevelShareOneMap) {
  const Level level = FiveColumns();
  LoadGameData data;
  EXPECT_EQ(data.GameMode, GameMode::Easy);
  EXPECT_EQ(data.Level.no, 0);
  EXPECT_EQ(data.Level.map, nullptr);

  data.Level = level;
  EXPECT_EQ(data.Level.no, 1);
  // Compares pointers: the copy holds the very same map, not an equal one. An edit through either
  // level therefore changes both, as the write below shows.
  EXPECT_EQ(data.Level.map, level.map);
  (*data.Level.map)[0].values = {3};
  EXPECT_EQ((*level.map)[0].values, std::vector<std::int32_t>{3});
}

TEST(LevelRecords, AbsentListsEnumerateAsEmpty) {
  EXPECT_EQ(LevelGroup().begin(), LevelGroup().end());
  EXPECT_EQ(LevelColumn().begin(), LevelColumn().end());

  LevelGroup group;
  group.levels = {Level(1, {}), Level(2, {})};
  std::vector<std::int32_t> numbers;
  // A group is enumerated directly, giving its levels in list order.
  for (const Level& level : group) numbers.push_back(level.no);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2}));

  const LevelColumn column({3, 1});
  EXPECT_EQ(std::vector<std::int32_t>(column.begin(), column.end()),
            (std::vector<std::int32_t>{3, 1}));
}

TEST(LevelRecords, ModesHaveFixedValuesAndNames) {
  // The numbers are pinned so that reordering the enum cannot change them unnoticed.
  EXPECT_EQ(static_cast<int>(GameMode::Easy), 0);
  EXPECT_EQ(static_cast<int>(GameMode::Normal), 1);
  EXPECT_EQ(static_cast<int>(GameMode::Hard), 2);
  EXPECT_EQ(AllGameModes, (std::array{GameMode::Easy, GameMode::Normal, GameMode::Hard}));
  EXPECT_EQ(GameModeName(GameMode::Easy), "Easy");
  EXPECT_EQ(GameModeName(GameMode::Normal), "Normal");
  EXPECT_EQ(GameModeName(GameMode::Hard), "Hard");
  // A value outside the enum gives its number as text instead of failing.
  EXPECT_EQ(GameModeName(static_cast<GameMode>(7)), "7");
}
