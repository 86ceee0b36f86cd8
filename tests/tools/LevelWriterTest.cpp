/*
 * Checks the level writer's exact text, its refusal of mismatched input and its handling of files.
 * Text is compared byte for byte and then parsed back, since both the layout and the meaning
 * matter to readers of the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/JsonTree.h"
#include "tools/LevelWriter.h"

using tools::LevelWriter;

TEST(LevelWriter, OneLevelALineWithTheParBetweenNumberAndMap) {
  // Levels are numbered from 1 by their position, and the second list is matched to the maps by
  // index. A par of 0 is still written.
  const std::string text = LevelWriter::to_json({{{0, 1}, {1, 0}, {}}, {{2, 2, 2, 2}, {}}}, {3, 0});
  EXPECT_EQ(text,
            "{\n"
            "  \"levels\": [\n"
            "    {\"no\": 1, \"par\": 3, \"map\": [{\"values\": [0, 1]}, {\"values\": [1, 0]}, "
            "{\"values\": []}]},\n"
            "    {\"no\": 2, \"par\": 0, \"map\": [{\"values\": [2, 2, 2, 2]}, {\"values\": []}]}\n"
            "  ]\n"
            "}\n");
  const auto json = nlohmann::json::parse(text);
  EXPECT_EQ(json["levels"][1]["no"], 2);
  EXPECT_EQ(json["levels"][0]["map"][1]["values"], nlohmann::json::parse("[1, 0]"));
  // With no levels the key remains and holds an empty list.
  EXPECT_EQ(nlohmann::json::parse(LevelWriter::to_json({}, {}))["levels"], nlohmann::json::array());
}

TEST(LevelWriter, LeavesTheParOutWithoutParsAndRefusesAMismatchedCount) {
  EXPECT_EQ(LevelWriter::to_json({{{3}, {}}}, {}),
            "{\n  \"levels\": [\n    {\"no\": 1, \"map\": [{\"values\": [3]}, {\"values\": []}]}\n "
            " ]\n}\n");
  // Two maps with one par cannot be paired, so the call throws instead of leaving a level without
  // its par.
  EXPECT_THROW(LevelWriter::to_json({{{3}, {}}, {{4}, {}}}, {1}), std::invalid_argument);
}

TEST(LevelWriter, WritesTheFileWholeAndNamesAPathItCannotWrite) {
  const std::string path = std::string(DECANT_BINARY_DIR) + "/level-writer-test.json";
  LevelWriter::write_file(path, {{{3}, {}}}, {1});
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), LevelWriter::to_json({{{3}, {}}}, {1}));
  // Looks for a hidden file named after the target, which an unfinished or uncleaned write would
  // leave in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(DECANT_BINARY_DIR))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".level-writer-test.json"))
        << "left behind: " << entry.path();
  std::filesystem::remove(path);

  // The parent folder does not exist, so the write must fail, and the error has to contain the
  // full path.
  const std::string bad = std::string(DECANT_BINARY_DIR) + "/no-such-folder/Easy.json";
  try {
    LevelWriter::write_file(bad, {}, {});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
  }
}
