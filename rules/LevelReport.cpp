/*
 * Formats error lines and appends them to a list the caller owns.
 */
#include "rules/LevelReport.h"

namespace rules {

// Keeps references, so the file name and the list must outlive the report; the list's size at this
// point is what Clean() compares against.
LevelReport::LevelReport(const std::string& file, std::size_t level,
                         std::vector<std::string>& lines)
    : file_(file), level_(level), lines_(lines), first_(lines.size()) {}

void LevelReport::Add(const std::string& text) {
  lines_.push_back(file_ + ": level " + std::to_string(level_) + ": " + text);
}

void LevelReport::Add(std::size_t column, const std::string& text) {
  lines_.push_back(file_ + ": level " + std::to_string(level_) + ", column " +
                   std::to_string(column) + ": " + text);
}

}  // namespace rules
