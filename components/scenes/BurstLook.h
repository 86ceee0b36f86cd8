#pragma once
#include "platform/Color.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Vec2.h"

// What the celebration bursts (the board's sparkles, the completion confetti) do to each of
// their pieces at every frame.
namespace components::burst_look {

// `c` with its alpha multiplied by `alpha`.
inline engine::Color faded(engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Puts a piece at `at` in its burst, scaled, turned `degrees` about the view axis and tinted.
void pose(const engine::Ref<engine::SpriteRenderer>& r, engine::Vec2 at, engine::Vec2 scale,
          float degrees, engine::Color colour);

// With reduced motion on, takes the burst on `e` away before it is ever drawn and says true;
// the game goes on as if it had played.
bool stilled(engine::Entity& e);

}  // namespace components::burst_look
