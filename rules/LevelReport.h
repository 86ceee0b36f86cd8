#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace rules {

// Collects the error lines about one level, each starting "<file>: level <n>".
class LevelReport {
 public:
  LevelReport(const std::string& file, std::size_t level, std::vector<std::string>& lines);

  std::size_t Number() const { return level_; }
  // Nothing was reported about this level yet.
  bool Clean() const { return lines_.size() == first_; }
  // "<file>: level <n>: <text>"
  void Add(const std::string& text);
  // "<file>: level <n>, column <c>: <text>"; columns count from 1.
  void Add(std::size_t column, const std::string& text);

 private:
  const std::string& file_;
  std::size_t level_;
  std::vector<std::string>& lines_;
  std::size_t first_;
};

}  // namespace rules
