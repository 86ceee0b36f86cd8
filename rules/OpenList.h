#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rules {

// The search frontier as buckets of small integer keys: it pops the lowest priority and,
// among equals, the lowest estimate, newest first. Pours cost one each, so priorities are
// small integers and buckets beat a heap.
class OpenList {
 public:
  void push(int priority, int estimate, std::uint32_t node);
  // False when the list is empty.
  bool pop(std::uint32_t& node);
  std::size_t bytes() const;

 private:
  std::vector<std::vector<std::vector<std::uint32_t>>> buckets_;
  std::size_t lowest_ = 0;
  std::size_t size_ = 0;
};

}  // namespace rules
