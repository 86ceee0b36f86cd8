#include "tools/LevelWriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace tools {
namespace {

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
  return text + (maps.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void LevelWriter::write_file(const std::string& path, const std::vector<rules::LevelMap>& maps,
                             const std::vector<int>& pars) {
  const std::string text = to_json(maps, pars);
  // Written beside the target and renamed over it, so a failed run never leaves half a
  // level file behind.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write the level file " + path);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot replace the level file " + path);
  }
}

}  // namespace tools
