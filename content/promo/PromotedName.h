#pragma once
#include <string>
#include <string_view>

namespace content {

// What the promotion slot calls a promoted game. The settings hold only store addresses, so
// the name is read from the address: the app id of a "?id=" query (its last dotted part) or
// else the last part of the path, its words capitalised ("tile-tumble" -> "Tile Tumble").
// An address that is off or names nothing gives "Game <number>".
std::string promoted_name(std::string_view address, int number);

// The letters on a game's tile: the first letter or digit of each of its first two words,
// in capitals ("Tile Tumble" -> "TT", "Promoted 2" -> "P2").
std::string promoted_initials(std::string_view name);

}  // namespace content
