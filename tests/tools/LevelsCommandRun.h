#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/LevelsCommand.h"

namespace levels_test {

// Pieces of fixture files: a level line, the columns of a level of par 3 and of one that
// cannot be won without the extra bottle, and a file of level lines.
inline std::string level(int no, const std::string& columns, const std::string& extra = "") {
  return "{\"no\": " + std::to_string(no) + extra + ", \"map\": [" + columns + "]}";
}
inline const std::string kParThree =
    "{\"values\": [1, 1, 2, 2]}, {\"values\": [2, 2, 1, 1]}, {\"values\": []}, {\"values\": []}";
inline const std::string kUnwinnable =
    "{\"values\": [1, 2, 1, 2]}, {\"values\": [2, 1, 2, 1]}, {\"values\": []}";
inline std::string file_of(const std::vector<std::string>& levels) {
  std::string text = "{\"levels\": [";
  for (std::size_t i = 0; i < levels.size(); ++i) text += (i > 0 ? ", " : "") + levels[i];
  return text + "]}";
}

struct Ran {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs decant-levels in-process on files written to a folder of the test's own.
class LevelsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(DECANT_BINARY_DIR) / "levels-command-test" /
              (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  static Ran run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Ran ran;
    ran.code = tools::LevelsCommand({.version = "test"}).run(args, out, err);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace levels_test
