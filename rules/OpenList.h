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
  std::size_t bytes() const { return held_; }
  // The bytes it may allocate beside those it holds while `more` nodes are pushed.
  std::size_t extra_bytes(std::size_t more) const;

 private:
  using Bucket = std::vector<std::uint32_t>;
  using Row = std::vector<Bucket>;

  std::vector<Row> buckets_;
  std::size_t lowest_ = 0;
  std::size_t size_ = 0;
  // Kept up to date by every push, since the budget asks for it after every expansion.
  std::size_t held_ = 0;
  std::size_t largest_ = 0;
};

}  // namespace rules
