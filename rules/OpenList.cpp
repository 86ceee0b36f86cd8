/*
 * Files nodes under priority, then estimate, growing the bucket tables as larger keys turn up and
 * never shrinking them. lowest_ never lies above the lowest priority still holding a node: a push
 * pulls it back, a pop moves it up past drained rows.
 */
#include "rules/OpenList.h"

#include <algorithm>

namespace rules {

void OpenList::push(int priority, int estimate, std::uint32_t node) {
  const auto p = static_cast<std::size_t>(priority);
  const auto e = static_cast<std::size_t>(estimate);
  if (buckets_.size() <= p) {
    // Resizing may change the capacity, so the old share leaves held_ first and the new one is
    // added after.
    held_ -= buckets_.capacity() * sizeof(Row);
    buckets_.resize(p + 1);
    held_ += buckets_.capacity() * sizeof(Row);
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
  ++size_;
}

bool OpenList::pop(std::uint32_t& node) {
  if (size_ == 0) return false;
  // size_ is above 0, so a filled bucket exists at or above lowest_ and the scan ends. held_ stays
  // as it is, since pop_back keeps the bucket's capacity.
  for (;; ++lowest_) {
    for (Bucket& bucket : buckets_[lowest_]) {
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
                  2 * buckets_.capacity() * sizeof(Row));
}

}  // namespace rules
