#include "newscrepts/BottleLooks.h"

#include "newscrepts/BottleLook.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/World.h"

void BottleLooks::late(engine::World& world) {
  // Read from the store once a frame, not once a bottle.
  const bool symbols = PlayerSettings::IsOn(PlayerSettings::Toggle::Symbols);
  for (const auto& e : world.entities()) {
    if (!e->alive() || !e->active_in_hierarchy()) continue;
    if (const engine::Ref<BottleLook> look = e->get<BottleLook>(); look && look->enabled())
      look->Refresh(symbols);
  }
}
