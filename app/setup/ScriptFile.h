#pragma once
#include <filesystem>

#include "platform/ScriptRunner.h"

namespace app {

// Plays the script at `path` with `runner`: 0 when every expectation held, 1 at the first
// failure, 2 for a malformed script or a path that cannot be read as a file. The reason goes
// to stderr.
int play_script_file(engine::ScriptRunner& runner, const std::filesystem::path& path);

}  // namespace app
