/*
 * Builds a frame's draw list by running the world's draw sources over one shared list, so later
 * sources draw on top.
 */
#include "engine/render/FrameComposer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Errors.h"
#include "platform/Log.h"
#include "platform/SpriteDrawSource.h"

namespace engine {

void compose_frame(World& world, DrawList& out) {
  out.clear();
  out.background = Color::black();
  std::vector<DrawSource*> sources;
  for (const auto& s : world.systems())
    if (auto* d = dynamic_cast<DrawSource*>(s.get())) sources.push_back(d);
  // Stable, so sources of equal order keep the order of the world's systems.
  std::stable_sort(sources.begin(), sources.end(), [](const DrawSource* a, const DrawSource* b) {
    return a->draw_order() < b->draw_order();
  });
  for (DrawSource* d : sources) {
    // Whatever a source added before it threw stays in the list.
    try {
      d->draw(world, out);
    } catch (...) {
      Log::error("Drawing failed: " + describe_current_error());
    }
  }
}

void add_world_drawing(World& world) {
  if (!world.system<SpriteDrawSource>()) world.add_system(std::make_unique<SpriteDrawSource>());
}

}  // namespace engine
