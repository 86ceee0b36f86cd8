#pragma once
#include <string>

#include "platform/World.h"

namespace content {

// The scene's backdrop: the soft gradient `texture` of the art catalogue as a sprite behind
// everything, kept covering the main camera's whole view at any screen shape (ScreenReFill).
// It rides on the camera ("Background" under it), so it stays centred however the camera
// moves. A scene without a camera gets one: "Main Camera", orthographic size 5, at the origin.
void add_scene_background(engine::World& world, const std::string& texture = "background");

}  // namespace content
