#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace rules::growth {

// The bytes `v` allocates beside what it holds while `more` elements are appended: when
// it must grow, the old storage is still held while the elements move to the new, at
// least twice as large. Containers grow one at a time, so the most a search holds at
// once is what they all hold plus the largest of these.
template <typename T>
std::size_t extra_bytes(const std::vector<T>& v, std::size_t more) {
  if (v.size() + more <= v.capacity()) return 0;
  return std::max(2 * v.capacity(), v.size() + more) * sizeof(T);
}

}  // namespace rules::growth
