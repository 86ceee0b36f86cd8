/*
 * Supplies the render tests with one-colour pictures, pixel comparisons and a small world drawn
 * without a window. A RenderScene empties the shared texture catalogue and input state, then
 * builds its world, app and camera; sprite adds things to the world, and shot advances a frame and
 * captures it.
 */
#include "tests/engine/render/RenderScene.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Input.h"
#include "platform/TextureCatalogue.h"

namespace render_test {

engine::Image solid_image(Rgb c, int pixels) {
  engine::Image img(pixels, pixels);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      auto* p = img.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = 255;
    }
  return img;
}

engine::Sprite solid_texture(const std::string& name, Rgb c, int pixels, float pixels_per_unit,
                             engine::Vec2 pivot) {
  return engine::TextureCatalogue::add(name, solid_image(c, pixels), pivot, pixels_per_unit);
}

// Fractions are cut off, so (25.9, 3.2) reads pixel (25, 3). The position is not checked against
// the picture's size, and alpha is dropped.
Rgb at(const engine::Image& image, engine::Vec2 pixel) {
  const auto* p = image.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  return {p[0], p[1], p[2]};
}

// Each channel is judged by itself: with a tolerance of 3, (3, 3, 3) is near black and (4, 0, 0)
// is not.
bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

int count(const engine::Image& image, Rgb colour, int x0, int y0, int x1, int y1, int tolerance) {
  int n = 0;
  // The rectangle is cut to the picture first, so it may reach beyond the edges.
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x)
      if (near(at(image, {static_cast<float>(x), static_cast<float>(y)}), colour, tolerance)) ++n;
  return n;
}

RenderScene::RenderScene(int width, int height) {
  // Catalogue and input outlive a single scene, so leftovers of an earlier test have to go before
  // the world is built.
  engine::TextureCatalogue::clear();
  engine::Input::reset();
  world_ = std::make_unique<engine::World>();
  engine::HeadlessOptions options;
  options.width = width;
  options.height = height;
  app_ = std::make_unique<engine::HeadlessApp>(*world_, options);
  camera_ = &world_->create("Main Camera").add<engine::Camera>(5.0f, engine::Color::black());
  camera_->transform().set_position({0, 0, -10});
}

RenderScene::~RenderScene() {
  // The app was built on a reference to the world and so goes first. The textures follow once
  // nothing is left that draws them.
  app_.reset();
  world_.reset();
  engine::TextureCatalogue::clear();
}

engine::SpriteRenderer& RenderScene::sprite(const std::string& name, const engine::Sprite& s,
                                            engine::Vec3 position, engine::Color color) {
  engine::Entity& e = world_->create(name);
  e.transform().set_position(position);
  return e.add<engine::SpriteRenderer>(s, color);
}

engine::Image RenderScene::shot() {
  // The step comes first so that the picture includes what changed since the last frame.
  app_->step();
  return app_->capture();
}

}  // namespace render_test
