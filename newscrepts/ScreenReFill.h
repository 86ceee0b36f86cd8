#pragma once
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

// Keeps a background sprite covering the whole view of the main camera at any screen shape:
// scaled uniformly, it fills one axis exactly and overflows the other, never stretched out of
// proportion. The sprite is expected to sit centred in front of the camera.
class ScreenReFill : public engine::Component {
 public:
  // Taken when the component is created.
  engine::Ref<engine::SpriteRenderer> render;
  engine::Ref<engine::Camera> cam;

  // The uniform scale that makes a sprite of half-size (ex, ey) cover a view `2 * s` world
  // units tall on a `W` x `H` pixel screen; 0 when any of them is not positive.
  static float CoverFactor(float s, float W, float H, float ex, float ey);

  // Scales the sprite to cover the camera's view now; run every frame.
  void Screenshow();

 protected:
  void on_create() override;
  void on_frame() override { Screenshow(); }
};
