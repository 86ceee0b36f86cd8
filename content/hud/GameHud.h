#pragma once
#include "platform/World.h"

namespace content {

// The game scene's screens, on "Canvas" (which carries Game::UI_Manager):
//   "GamePanel" (Game_Panel) with
//     "TopBar":    "PauseButton", the level number "LevelText" on "LevelBadge", "RestartButton";
//     "BottomBar": "UndoButton", "RedoButton", "HintButton", "ExtraBottleButton" (the extra
//                  bottle for a rewarded advertisement, bound to Level_Manager::showwww);
//     "HintToast" (the face of a Toast on the canvas) and "DeadEndBanner", hidden until
//     HintGiver, on the canvas, needs them;
//     "TutorialText", shown on level 1 only;
//   "LevelCompletePanel" (Lev_CompletePanel), hidden, and the celebration it follows.
// The bars keep to the top and bottom edges, clear of the board in the middle.
void build_game_hud(engine::World& world);

}  // namespace content
