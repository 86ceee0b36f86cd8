/*
 * Hands out the world's ad service, installing a simulated network with default settings when the
 * world has none yet.
 */
#include "platform/AdService.h"

#include <memory>

#include "engine/ads/SimulatedAdNetwork.h"
#include "platform/World.h"

namespace engine {

AdService& AdService::of(World& world) {
  if (auto* service = world.system<AdService>()) return *service;
  return world.add_system(
      std::make_unique<SimulatedAdNetwork>(world, SimulatedAdNetwork::Settings{}));
}

}  // namespace engine
