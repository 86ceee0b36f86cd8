#pragma once
#include <string>
#include <string_view>

namespace components {

// What the promotion slot calls a promoted game. The settings hold only store addresses, so
// the name is read from the address: the app id of a "?id=" query (its last dotted part) or
// else the last part of the path, its words capitalised ("tile-tumble" -> "Tile Tumble").
// An address that is off or names nothing gives "Game <number>".
std::string promoted_name(std::string_view address, int number);

}  // namespace components
