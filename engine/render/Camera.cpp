/*
 * Converts between world units and screen pixels around the camera's position. Both directions
 * rest on pixels_per_unit, so a point taken one way comes back by the other.
 */
#include "platform/Camera.h"

#include <vector>

#include "engine/render/WorldScan.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

Camera::Camera(float orthographic_size, Color background)
    : size_(orthographic_size), background_(background) {}

Ref<Camera> Camera::main() {
  if (!World::exists()) return {};
  std::vector<Camera*> cameras;
  collect_active(World::current(), cameras);
  return cameras.empty() ? Ref<Camera>{} : make_ref(*cameras.front());
}

float Camera::pixels_per_unit() const {
  // The size is half the view's height: 600 pixels at size 5 make 60 pixels per unit. A size of
  // zero or less gives 0, which screen_to_world must catch before dividing.
  return size_ > 0 ? static_cast<float>(Screen::height()) / (2.0f * size_) : 0.0f;
}

float Camera::view_width() const {
  return view_height() * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec3 Camera::screen_to_world(Vec2 screen) const {
  const Vec3 eye = transform().position();
  const float ppu = pixels_per_unit();
  if (ppu == 0) return eye;
  return {eye.x + (screen.x - Screen::width() * 0.5f) / ppu,
          eye.y + (Screen::height() * 0.5f - screen.y) / ppu, eye.z};
}

Vec2 Camera::world_to_screen(Vec3 world) const {
  const Vec3 eye = transform().position();
  const float ppu = pixels_per_unit();
  return {Screen::width() * 0.5f + (world.x - eye.x) * ppu,
          Screen::height() * 0.5f - (world.y - eye.y) * ppu};
}

}  // namespace engine
