/*
 * Finds the ad controls by casting each system of the world; the first match wins, and none gives
 * null.
 */
#include "platform/AdNetworkControls.h"

#include "platform/World.h"

namespace engine {

AdNetworkControls* AdNetworkControls::of(World& world) {
  for (const auto& system : world.systems())
    if (auto* controls = dynamic_cast<AdNetworkControls*>(system.get())) return controls;
  return nullptr;
}

}  // namespace engine
