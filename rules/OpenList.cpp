#include "rules/OpenList.h"

namespace rules {

void OpenList::push(int priority, int estimate, std::uint32_t node) {
  const auto p = static_cast<std::size_t>(priority);
  const auto e = static_cast<std::size_t>(estimate);
  if (buckets_.size() <= p) buckets_.resize(p + 1);
  if (buckets_[p].size() <= e) buckets_[p].resize(e + 1);
  buckets_[p][e].push_back(node);
  if (p < lowest_) lowest_ = p;
  ++size_;
}

bool OpenList::pop(std::uint32_t& node) {
  if (size_ == 0) return false;
  for (;; ++lowest_) {
    for (std::vector<std::uint32_t>& bucket : buckets_[lowest_]) {
      if (bucket.empty()) continue;
      node = bucket.back();
      bucket.pop_back();
      --size_;
      return true;
    }
  }
}

std::size_t OpenList::bytes() const {
  std::size_t total = buckets_.capacity() * sizeof(buckets_[0]);
  for (const auto& row : buckets_) {
    total += row.capacity() * sizeof(row[0]);
    for (const auto& bucket : row) total += bucket.capacity() * sizeof(std::uint32_t);
  }
  return total;
}

}  // namespace rules
