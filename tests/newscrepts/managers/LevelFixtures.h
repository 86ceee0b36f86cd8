#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "content/scenes/SplashScene.h"
#include "newscrepts/Res_Manager.h"
#include "platform/Entity.h"
#include "tests/support/Harness.h"
#include "tools/LevelWriter.h"

namespace managers_test {

// One playable level: two colours of four units over four bottles, the last one the extra.
// Written by hand, so that a test can break its third column ("[99]").
inline std::string level_json(int no, const std::string& third_column = "[]") {
  return R"({"no": )" + std::to_string(no) +
         R"(, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}, {"values": )" +
         third_column + R"(}, {"values": []}]})";
}

// A level file of `count` good levels, each the level of level_json.
inline std::string level_file(int count) {
  const rules::LevelMap level{{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}};
  return tools::LevelWriter::to_json(
      std::vector<rules::LevelMap>(static_cast<std::size_t>(count), level), {});
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Writes Easy.json, Normal.json and Hard.json into the session's folder.
inline void write_level_files(testing_support::Harness& h, const std::string& easy,
                              const std::string& normal, const std::string& hard) {
  write_file(h.temp_dir() / "Easy.json", easy);
  write_file(h.temp_dir() / "Normal.json", normal);
  write_file(h.temp_dir() / "Hard.json", hard);
}

// Starts a session whose first scene holds only the level catalogue, read from its folder
// and checked for bottles of 4 units and 12 colours.
inline void start_catalogue(testing_support::Harness& h) {
  const std::filesystem::path dir = h.temp_dir();
  h.add_scene("Splash", [dir](engine::World& w) {
    w.create("Res_Manager").add<Res_Manager>(LevelFileLoader(4, 12))._modeLvlAssets =
        content::read_level_files(dir);
  });
  h.start();
}

}  // namespace managers_test
