#include "tools/LevelFile.h"

#include "base/JsonMapper.h"
#include "base/WholeFile.h"
#include "rules/LevelFileReader.h"

namespace tools {
namespace {

// The game's mapper skips "par", so it is read here, on a text the loader has accepted.
std::vector<std::optional<int>> read_pars(const std::string& path, std::string_view text,
                                          std::size_t count, std::vector<std::string>& errors) {
  std::vector<std::optional<int>> pars(count);
  if (count == 0) return pars;
  const std::vector<engine::JsonValue> items =
      engine::JsonMapper::parse(text, path).as_object().find("levels")->as_array();
  for (std::size_t i = 0; i < count; ++i) {
    rules::LevelReport report(path, i + 1, errors);
    try {
      std::optional<std::int32_t> par;
      if (items[i].as_object().fill("par", par) && *par < 0) {
        report.Add("\"par\" is " + std::to_string(*par) + "; expected the fewest pours, 0 or more");
      } else {
        pars[i] = par;
      }
    } catch (const engine::JsonError& e) {
      report.Add(e.problem());
    }
  }
  return pars;
}

}  // namespace

LevelFile LevelFile::read(const std::string& path) {
  std::string text;
  try {
    text = engine::WholeFile::read(path);
  } catch (const engine::FileError& e) {
    LevelFile file;
    file.path = path;
    file.errors.push_back(path + ": cannot read the file: " + e.reason());
    return file;
  }
  return parse(path, text);
}

LevelFile LevelFile::parse(const std::string& path, std::string_view text) {
  LevelFile file;
  file.path = path;
  rules::LevelFileContents loaded =
      rules::LevelFileReader(kCapacity, rules::kPaletteSize).read(path, text);
  file.errors = std::move(loaded.errors);
  if (!file.ok()) return file;
  file.has_levels_list = loaded.levels.has_value();
  if (loaded.levels) {
    for (rules::FileLevel& level : *loaded.levels) file.maps.push_back(std::move(level.map));
  }
  file.stored_pars = read_pars(path, text, file.maps.size(), file.errors);
  if (!file.ok()) file.maps.clear();
  return file;
}

}  // namespace tools
