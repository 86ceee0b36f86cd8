#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace tools {

// "2" or "2 to 5": the smallest and the largest of `values`, which must not be empty.
inline std::string number_span(const std::vector<int>& values) {
  const auto [low, high] = std::ranges::minmax(values);
  return low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace tools
