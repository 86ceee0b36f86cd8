#pragma once
#include "platform/World.h"

namespace content {

// The board of the game scene: the camera and "LevelManager" with the bottle and effect
// templates. It plays the level of the game start data (GameManager::LoadGameData).
void build_board(engine::World& world);

// The game scene "Main": the board, the in-game display around it, and the offer to take up
// a board left part-way.
void build_main_scene(engine::World& world);

}  // namespace content
