#pragma once
#include <string>

namespace engine {

// What a rewarded advertisement says the player has earned.
struct AdReward {
  std::string label;
  int amount = 0;
};

}  // namespace engine
