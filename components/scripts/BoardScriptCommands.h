#pragma once
#include <functional>
#include <string>

#include "platform/Script.h"

namespace components {

// Adds the board's commands to a play script. Bottles are counted from 0, in the board's
// order (the layout, then the extra bottle), as `board` lists them.
//   start MODE LEVEL    play level LEVEL of Easy, Normal or Hard in "Main"
//   tap-bottle K        tap the middle of bottle K
//   board               print the board as one JSON line
//   expect-board JSON   the colour id of every unit, bottom first: [[3,3,1],[],...]
//   expect-state STATE  None, Playing or Over
//   expect-bottle-gap K DX DY   bottle K stands (DX, DY) world units from bottle K-1
//   undo                take back the newest pour, as the undo button does
//   progress MODE       print the mode's highest completed level as one JSON line
// `step_frames(n)` advances the game by n frames.
void add_board_commands(engine::ScriptGrammar& grammar, std::function<void(int)> step_frames);

// The board as `board` prints it: {"state":"Playing","isTra":false,"bottles":[{"bands":
// [[3,2],[1,1]],"lifted":false},...]}, bands bottom first as [colour id, height].
std::string board_json();

}  // namespace components
