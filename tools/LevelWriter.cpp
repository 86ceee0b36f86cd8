/*
 * Builds a level file's JSON text by hand rather than through a JSON library, which gives full
 * control over where lines break. write_file passes to_json's text to engine::WholeFile, and
 * to_json calls column_json for each column. Nothing is stored between calls.
 */
#include "tools/LevelWriter.h"

#include <stdexcept>

#include "base/WholeFile.h"

namespace tools {
namespace {

// A column holding 1, 1, 2 becomes {"values": [1, 1, 2]}, and an empty one {"values": []}.
std::string column_json(const rules::Column& column) {
  std::string text = "{\"values\": [";
  for (std::size_t i = 0; i < column.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(column[i]);
  }
  return text + "]}";
}

}  // namespace

std::string LevelWriter::to_json(const std::vector<rules::LevelMap>& maps,
                                 const std::vector<int>& pars) {
  if (!pars.empty() && pars.size() != maps.size()) {
    throw std::invalid_argument(std::to_string(pars.size()) + " pars for " +
                                std::to_string(maps.size()) + " levels");
  }
  std::string text = "{\n  \"levels\": [";
  for (std::size_t n = 0; n < maps.size(); ++n) {
    text += n == 0 ? "\n" : ",\n";
    text += "    {\"no\": " + std::to_string(n + 1);
    if (!pars.empty()) text += ", \"par\": " + std::to_string(pars[n]);
    text += ", \"map\": [";
    for (std::size_t c = 0; c < maps[n].size(); ++c) {
      if (c > 0) text += ", ";
      text += column_json(maps[n][c]);
    }
    text += "]}";
  }
  // Without levels the brackets close on one line, as "levels": [].
  return text + (maps.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void LevelWriter::write_file(const std::string& path, const std::vector<rules::LevelMap>& maps,
                             const std::vector<int>& pars) {
  try {
    // to_json finishes before write is entered, so its std::invalid_argument leaves the file
    // untouched and passes through uncaught.
    engine::WholeFile::write(path, to_json(maps, pars));
  } catch (const engine::FileError& e) {
    throw std::runtime_error("cannot write the level file " + path + ": " + e.reason());
  }
}

}  // namespace tools
