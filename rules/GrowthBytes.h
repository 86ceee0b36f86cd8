#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace rules::growth {

// The most bytes `v` holds at once while `more` elements are appended: when it must grow,
// the old storage is still held while the elements move to the new, at least twice as
// large.
template <typename T>
std::size_t peak_bytes(const std::vector<T>& v, std::size_t more) {
  const std::size_t held = v.capacity() * sizeof(T);
  if (v.size() + more <= v.capacity()) return held;
  return held + std::max(2 * v.capacity(), v.size() + more) * sizeof(T);
}

}  // namespace rules::growth
