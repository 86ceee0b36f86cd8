#pragma once
#include "newscrepts/Level_Panel.h"
#include "platform/Entity.h"
#include "platform/Template.h"

namespace content {

// One level tile, "LevelTile": the hollow slot ("tile_slot", where the clicks land), the
// raised fill ("Fill", the tile's _fillImg), the number ("Number"), the completion badge
// ("Check") and the lock ("Lock", which covers the number with a slot of its own).
engine::Template level_tile_template();

// The level panel under `canvas`, hidden: "LevelPanel", a card with the mode's name
// ("LevelTitle"), the player's progress in it ("LevelProgress"), the close control
// "LevelBackButton" and the scroll view "LevelScroll" over the grid "LevelGrid", which takes
// hundreds of tiles (drag or wheel to scroll).
Level_Panel& build_level_panel(engine::Entity& canvas);

}  // namespace content
