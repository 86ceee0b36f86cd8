#pragma once

namespace engine {
class World;
}

// What an earned reward gives the player: the next level the completion panel asked for, the
// extra bottle the board asked for, in that order. The screens own the flags that say a reward
// is owed; the ad controller only reports that one was earned.
class RewardDelivery {
 public:
  // Hands the delivery to the ad controller and lets the board ask it for rewarded
  // advertisements; the game does so where it creates the controller, before any reward.
  static void Connect();
  // Carries out every owed action that the scene of `world` allows, clearing its flag.
  static void Deliver(engine::World& world);
};
