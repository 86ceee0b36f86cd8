#pragma once
#include <array>
#include <string_view>

namespace rules {

// The difficulty modes in the order of their level files. Level files, stored progress keys
// and the generator's settings are named after them, so these texts are part of saved formats.
inline constexpr std::array<std::string_view, 3> kModeNames{"Easy", "Normal", "Hard"};

}  // namespace rules
