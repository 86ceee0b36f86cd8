/*
 * Finds the world's audio backend, or installs a headless one when it has none yet.
 */
#include "platform/AudioBackend.h"

#include <memory>

#include "engine/audio/HeadlessAudio.h"
#include "platform/World.h"

namespace engine {

AudioBackend& AudioBackend::of(World& world) {
  if (auto* b = world.system<AudioBackend>()) return *b;
  return world.add_system(std::make_unique<HeadlessAudio>());
}

}  // namespace engine
