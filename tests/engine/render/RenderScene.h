#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/headless/HeadlessApp.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace render_test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A square picture of one opaque colour.
engine::Image solid_image(Rgb colour, int pixels = 4);
// Registers a texture of one colour and returns its sprite.
engine::Sprite solid_texture(const std::string& name, Rgb colour, int pixels = 4,
                             float pixels_per_unit = 4, engine::Vec2 pivot = {0.5f, 0.5f});
Rgb at(const engine::Image& image, engine::Vec2 pixel);
// True when every channel is within `tolerance`.
bool near(Rgb a, Rgb b, int tolerance = 3);
// Pixels of the picture within `tolerance` of `colour`, inside the rectangle [x0, x1) x [y0, y1).
int count(const engine::Image& image, Rgb colour, int x0, int y0, int x1, int y1,
          int tolerance = 40);

// A world drawn headless at a chosen screen size, with a camera of size 5 at the origin on a
// black background. The texture catalogue is emptied before and after.
class RenderScene {
 public:
  explicit RenderScene(int width = 540, int height = 960);
  ~RenderScene();

  engine::World& world() { return *world_; }
  engine::HeadlessApp& app() { return *app_; }
  engine::Camera& camera() { return *camera_; }
  engine::SpriteRenderer& sprite(const std::string& name, const engine::Sprite& sprite,
                                 engine::Vec3 position, engine::Color color = {1, 1, 1, 1});
  // Where a world point lands on the screen.
  engine::Vec2 screen_of(engine::Vec3 world) const { return camera_->world_to_screen(world); }
  // Steps a frame and takes its picture.
  engine::Image shot();

 private:
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::HeadlessApp> app_;
  engine::Camera* camera_;
};

}  // namespace render_test
