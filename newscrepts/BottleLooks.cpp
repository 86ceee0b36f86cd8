#include "newscrepts/BottleLooks.h"

#include "newscrepts/BottleLook.h"
#include "platform/World.h"

void BottleLooks::late(engine::World& world) {
  for (const auto& e : world.entities()) {
    if (!e->alive() || !e->active_in_hierarchy()) continue;
    if (const engine::Ref<BottleLook> look = e->get<BottleLook>(); look && look->enabled())
      look->Refresh();
  }
}
