/*
 * Hangs a backdrop sprite on the world's camera, making a camera first if there is none, because
 * the sprite becomes its child and ScreenReFill is handed it.
 */
#include "content/menu/SceneBackground.h"

#include <limits>

#include "content/art/UiColors.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/ScreenReFill.h"
#include "platform/Camera.h"
#include "platform/Entity.h"
#include "platform/SpriteRenderer.h"

namespace content {

void add_scene_background(engine::World& world, const std::string& texture) {
  engine::Ref<engine::Camera> camera = world.find_component<engine::Camera>();
  if (!camera) {
    engine::Entity& eye = world.create("Main Camera");
    eye.transform().set_position({0, 0, -10});
    camera = engine::make_ref(eye.add<engine::Camera>(5.0f, UiColors::kSkyBottom));
  }
  engine::Entity& backdrop = world.create("Background", &camera->transform());
  // Ten units along the camera's z axis: under the camera made above at z = -10, the sprite lies
  // at z = 0.
  backdrop.transform().set_local_position({0, 0, 10});
  auto& sprite = backdrop.add<engine::SpriteRenderer>(sprite_of(texture));
  // Behind every other sprite of its layer.
  sprite.set_order_in_layer(std::numeric_limits<int>::min() / 2);
  auto& fit = backdrop.add<ScreenReFill>();
  fit.cam = camera;
}

}  // namespace content
