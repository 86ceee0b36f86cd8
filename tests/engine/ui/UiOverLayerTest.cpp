// Sprites of the "Over" layer draw above the scene's own canvases and beneath higher ones.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/FilledShape.h"
#include "platform/SpriteDrawSource.h"
#include "platform/SpriteRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using ui_testing::UiScene;

// Two draw sources write into one list: the fixture fills a world with sprites, a triangle shape
// and two canvases, order() runs the sprite source and then the UI over it, and the tests compare
// the resulting names from back to front. Each test gets a freshly built world, so switching a
// canvas off in one does not reach the other.
class UiOverLayer : public UiScene {
 protected:
  // What the frame draws, as the texture name of each quad or "shape" for triangles.
  std::vector<std::string> order() {
    engine::DrawList out;
    // Sprites go first into the shared list, yet "raised" is expected after "hud", so the final
    // order is not simply that of these two calls.
    world().system<engine::SpriteDrawSource>()->draw(world(), out);
    ui.draw(world(), out);
    std::vector<std::string> names;
    for (const auto& c : out.commands) {
      if (const auto* q = std::get_if<engine::QuadCommand>(&c)) names.push_back(q->texture);
      if (std::get_if<engine::TrianglesCommand>(&c)) names.push_back("shape");
    }
    return names;
  }

  void SetUp() override {
    world().add_system(std::make_unique<engine::SpriteDrawSource>());
    world().create("Main Camera").add<engine::Camera>(5.0f);
    engine::Sprite sprite;
    sprite.texture = "raised";
    sprite.region = {0, 0, 8, 8};
    auto& raised = world().create("Raised").add<engine::SpriteRenderer>(sprite);
    raised.set_sorting_layer("Over");
    // The copy is taken before any layer is set; only the renderer of "raised" is moved to "Over",
    // so "low" stays on the default layer.
    engine::Sprite beneath = sprite;
    beneath.texture = "low";
    world().create("Low").add<engine::SpriteRenderer>(beneath);
    auto& shape = world().create("Shape").add<engine::FilledShape>();
    shape.corners = {{{0, 0}, engine::Color::white(), {}},
                     {{1, 0}, engine::Color::white(), {}},
                     {{0, 1}, engine::Color::white(), {}}};
    shape.set_sorting_layer("Front");
    widget("Hud", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100}).add<engine::UiImage>("hud");
    engine::Entity& panels = world().create("Panels");
    // Far above the order of the fixture's canvas, which is left at its default.
    panels.add<engine::UiCanvas>().order = 1000;
    widget("Panel", panels, {0.5f, 0.5f}, {0, 0}, {100, 100}).add<engine::UiImage>("panel");
  }
};

TEST_F(UiOverLayer, DrawsBetweenTheScenesCanvasAndThePanelsOverIt) {
  EXPECT_EQ(order(), (std::vector<std::string>{"low", "shape", "hud", "raised", "panel"}));
}

TEST_F(UiOverLayer, DrawsLastWhenNoCanvasIsAboveTheScenes) {
  // With its canvas inactive "panel" vanishes from the list, and "raised" must still come out, now
  // at the end.
  world().find("Panels")->set_active(false);
  EXPECT_EQ(order(), (std::vector<std::string>{"low", "shape", "hud", "raised"}));
}

}  // namespace
