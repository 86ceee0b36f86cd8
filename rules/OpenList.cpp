#include "rules/OpenList.h"

#include <algorithm>

namespace rules {

void OpenList::push(int priority, int estimate, std::uint32_t node) {
  const auto p = static_cast<std::size_t>(priority);
  const auto e = static_cast<std::size_t>(estimate);
  if (buckets_.size() <= p) {
    held_ -= buckets_.capacity() * sizeof(Row) + firsts_.capacity() * sizeof(std::size_t);
    buckets_.resize(p + 1);
    firsts_.resize(p + 1, 0);
    held_ += buckets_.capacity() * sizeof(Row) + firsts_.capacity() * sizeof(std::size_t);
  }
  Row& row = buckets_[p];
  if (row.size() <= e) {
    held_ -= row.capacity() * sizeof(Bucket);
    row.resize(e + 1);
    held_ += row.capacity() * sizeof(Bucket);
  }
  Bucket& bucket = row[e];
  held_ -= bucket.capacity() * sizeof(std::uint32_t);
  bucket.push_back(node);
  held_ += bucket.capacity() * sizeof(std::uint32_t);
  largest_ = std::max(largest_, bucket.capacity());
  if (p < lowest_) lowest_ = p;
  if (e < firsts_[p]) firsts_[p] = e;
  ++size_;
}

bool OpenList::pop(std::uint32_t& node) {
  if (size_ == 0) return false;
  for (;; ++lowest_) {
    Row& row = buckets_[lowest_];
    // A row spans every estimate up to the bound of the start, most of them long empty:
    // starting at the lowest one that may hold a node keeps a pop from walking them all.
    for (std::size_t& e = firsts_[lowest_]; e < row.size(); ++e) {
      Bucket& bucket = row[e];
      if (bucket.empty()) continue;
      node = bucket.back();
      bucket.pop_back();
      --size_;
      return true;
    }
  }
}

std::size_t OpenList::extra_bytes(std::size_t more) const {
  // The pushes may all land in the largest bucket, which then grows once, or make the
  // table of buckets grow.
  return std::max(2 * (largest_ + more) * sizeof(std::uint32_t),
                  2 * buckets_.capacity() * (sizeof(Row) + sizeof(std::size_t)));
}

}  // namespace rules
