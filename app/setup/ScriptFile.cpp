#include "app/setup/ScriptFile.h"

#include <cstdio>
#include <string>

#include "base/WholeFile.h"

namespace app {

int play_script_file(engine::ScriptRunner& runner, const std::filesystem::path& path) {
  std::string text;
  try {
    text = engine::WholeFile::read(path);
  } catch (const engine::FileError& e) {
    // A folder or a FIFO must not pass as an empty script whose expectations all held.
    std::fprintf(stderr, "decant: cannot read the script %s: %s\n", path.c_str(),
                 e.reason().c_str());
    return 2;
  }
  return runner.run(text, path.string());
}

}  // namespace app
