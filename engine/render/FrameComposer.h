#pragma once
#include "platform/DrawList.h"
#include "platform/World.h"

namespace engine {

// Fills `out` with what the world shows this frame: every DrawSource system of the world in
// draw order, lowest first. A source that throws is logged and the others still draw.
void compose_frame(World& world, DrawList& out);

// Gives the world its sprite drawing, once.
void add_world_drawing(World& world);

}  // namespace engine
