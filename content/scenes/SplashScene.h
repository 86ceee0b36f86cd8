#pragma once
#include <filesystem>
#include <vector>

#include "platform/TextAsset.h"
#include "platform/World.h"

namespace content {

// The folder holding Easy.json, Normal.json and Hard.json: the game's own levels/ folder
// unless set_levels_folder named another (the --levels option). Read when the splash is built.
const std::filesystem::path& levels_folder();
void set_levels_folder(std::filesystem::path dir);

// The level file of every mode in `dir`, in mode order. Reading stops at the first file that
// cannot be read, with an error line naming it, so that no later file takes its mode's place.
std::vector<engine::TextAsset> read_level_files(const std::filesystem::path& dir);

// The first scene: the managers that live for the whole process, then the splash itself,
// which moves on to "MainMenu" in its first frame.
void build_splash_scene(engine::World& world);

}  // namespace content
