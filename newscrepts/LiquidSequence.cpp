/*
 * Groups a column's colour ids into bands as they are walked: begin() takes a snapshot, and the
 * iterator holds the current run as the half-open range from start_ to end_.
 */
#include "newscrepts/LiquidSequence.h"

LiquidSequence::LiquidSequence(std::shared_ptr<const std::vector<LevelColumn>> columns,
                               std::size_t index)
    : columns_(std::move(columns)), index_(index) {}

LiquidSequence::iterator LiquidSequence::begin() const {
  std::vector<std::int32_t> units;
  if (columns_ && index_ < columns_->size()) {
    const LevelColumn& column = (*columns_)[index_];
    units.assign(column.begin(), column.end());
  }
  // Copies of the iterator share this snapshot, so changing the column during a walk does not
  // disturb it.
  return iterator(std::make_shared<const std::vector<std::int32_t>>(std::move(units)));
}

std::vector<LiquidData> LiquidSequence::ToVector() const {
  std::vector<LiquidData> bands;
  for (const LiquidData& band : *this) bands.push_back(band);
  return bands;
}

LiquidSequence::iterator::iterator(std::shared_ptr<const std::vector<std::int32_t>> units)
    : units_(std::move(units)) {
  find_run_end();
}

void LiquidSequence::iterator::find_run_end() {
  // Past the last unit the loop's bounds test fails at once, leaving an empty run.
  end_ = start_;
  if (!units_) return;
  while (end_ < units_->size() && (*units_)[end_] == (*units_)[start_]) ++end_;
}

LiquidData LiquidSequence::iterator::operator*() const {
  // Units 3, 3, 5 give {3, 2}, then {5, 1}; there is no bounds check, so compare with end() first.
  return {(*units_)[start_], static_cast<float>(end_ - start_)};
}

LiquidSequence::iterator& LiquidSequence::iterator::operator++() {
  start_ = end_;
  find_run_end();
  return *this;
}

bool LiquidSequence::iterator::operator==(std::default_sentinel_t) const {
  return !units_ || start_ >= units_->size();
}
