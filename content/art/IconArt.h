#pragma once
#include "content/art/SpriteArt.h"

namespace content {

// Symbols for buttons and tiles, white so they can be tinted, each with a faint shadow of its
// own (black stays black under a tint). All are 96 pixels square and centred.
SpriteArt undo_icon();
SpriteArt gear_icon();
SpriteArt keys_icon();
SpriteArt restart_icon();
SpriteArt pause_icon();
SpriteArt play_icon();
SpriteArt home_icon();
SpriteArt menu_icon();
SpriteArt next_icon();
SpriteArt close_icon();
SpriteArt plus_icon();
SpriteArt sound_on_icon();
SpriteArt sound_off_icon();
SpriteArt music_icon();
SpriteArt music_off_icon();
SpriteArt lock_icon();
SpriteArt check_icon();
SpriteArt star_icon();
SpriteArt video_icon();

}  // namespace content
