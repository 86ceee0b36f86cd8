#pragma once
#include "platform/Script.h"

namespace content {

// Adds the play-script commands that check the game's screens:
//   expect-text NAME TEXT    the text on the shown object NAME reads TEXT; "\n" in TEXT stands
//                            for a line break, and spaces at either end are not compared
//                            (a script line cannot keep them)
//   expect-progress MODE N   the highest completed level of Easy, Normal or Hard is N
//   expect-resume            the offer to continue a level left part-way is on screen
void add_hud_commands(engine::ScriptGrammar& grammar);

}  // namespace content
