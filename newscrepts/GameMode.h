#pragma once
#include <array>
#include <cstdint>
#include <string>

// The difficulty modes; the value is the position of the mode's level file.
enum class GameMode : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

// Every mode, in the order of their level files.
inline constexpr std::array<GameMode, 3> AllGameModes{GameMode::Easy, GameMode::Normal,
                                                      GameMode::Hard};

// "Easy", "Normal" or "Hard"; any other value as its decimal number. Stored progress keys
// are made from it, so these texts are part of the saved format.
std::string GameModeName(GameMode mode);
