#pragma once
#include <cstdint>

// What the rate-us prompt remembers for one run of the game. Nothing of it is stored: a new
// launch starts eligible again, so a player who put the prompt off is asked again next time.
class SetBool {
 public:
  // False once the player has rated, or has put the prompt off a second time.
  static inline bool canShowPanel = true;
  // How often "Later" has put the prompt off and scheduled it again.
  static inline std::int32_t i = 0;
};
