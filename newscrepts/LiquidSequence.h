#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "newscrepts/LevelColumn.h"
#include "newscrepts/LiquidData.h"

// The bands of one column, bottom band first: every run of equal consecutive colour ids is
// one band as high as the run is long. The column is read each time enumeration begins, so a
// change made to it after the sequence was built is seen; the sequence keeps its level's
// columns alive and yields nothing when its column is gone.
class LiquidSequence {
 public:
  class iterator {
   public:
    using value_type = LiquidData;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    LiquidData operator*() const;
    iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const;

   private:
    friend class LiquidSequence;
    explicit iterator(std::shared_ptr<const std::vector<std::int32_t>> units);
    void find_run_end();

    // A copy of the column's units taken when enumeration began.
    std::shared_ptr<const std::vector<std::int32_t>> units_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
  };

  // The sequence of column `index` of `columns`.
  LiquidSequence(std::shared_ptr<const std::vector<LevelColumn>> columns, std::size_t index);

  iterator begin() const;
  std::default_sentinel_t end() const { return {}; }
  // Enumerates once and keeps the bands.
  std::vector<LiquidData> ToVector() const;

 private:
  std::shared_ptr<const std::vector<LevelColumn>> columns_;
  std::size_t index_;
};
