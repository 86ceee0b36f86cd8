#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The names in a folder, sorted, so a test can see that nothing was left behind in it.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
