#pragma once
#include "platform/Script.h"

namespace components {

// Adds the play-script commands that check the game's screens:
//   expect-text NAME TEXT    the text on the shown object NAME reads TEXT; "\n" in TEXT stands
//                            for a line break, and spaces at either end are not compared
//                            (a script line cannot keep them)
//   expect-progress MODE N   the highest completed level of Easy, Normal or Hard is N
//   expect-moves N           the level being played counts N pours on this attempt
//   expect-stars N           the completion panel shows and gives N stars
//   expect-best MODE LEVEL MOVES STARS
//                            the level's stored best is MOVES pours and STARS stars; 0 0
//                            for a level with no best result
//   expect-resume            the offer to continue a level left part-way is on screen
void add_hud_commands(engine::ScriptGrammar& grammar);

}  // namespace components
