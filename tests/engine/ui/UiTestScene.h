#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Entity.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/World.h"
#include "tests/support/Harness.h"

namespace ui_testing {

// A 540x960 window (canvas scale 0.5, so 1 screen pixel is 2 reference pixels) with one
// canvas and a record of which widgets were clicked.
class UiScene : public ::testing::Test {
 protected:
  engine::World& world() { return h.world(); }

  // A fixed-size widget; `anchor` is also its pivot.
  engine::Entity& widget(const std::string& name, engine::Entity& parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::Entity& e = world().create(name, &parent.transform());
    e.add<engine::UiRect>(anchor, position, size);
    return e;
  }
  // A button with an image that notes its name in `clicks` when clicked.
  engine::Entity& button(const std::string& name, engine::Entity& parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::Entity& e = widget(name, parent, anchor, position, size);
    e.add<engine::UiImage>("button");
    e.add<engine::UiButton>().add_listener([this, name] { clicks.push_back(name); });
    return e;
  }
  std::vector<std::string> take_clicks() { return std::exchange(clicks, {}); }

  engine::DrawList frame() {
    engine::DrawList out;
    ui.draw(world(), out);
    return out;
  }
  std::vector<engine::QuadCommand> quads() {
    std::vector<engine::QuadCommand> found;
    for (const auto& c : frame().commands)
      if (auto* q = std::get_if<engine::QuadCommand>(&c)) found.push_back(*q);
    return found;
  }

  testing_support::Harness h;
  engine::UiSystem& ui = world().add_system(std::make_unique<engine::UiSystem>());
  engine::Entity& canvas = [this]() -> engine::Entity& {
    engine::Entity& e = world().create("Canvas");
    e.add<engine::UiCanvas>();
    return e;
  }();
  std::vector<std::string> clicks;
};

inline void expect_rect(const std::optional<engine::ScreenRect>& got, engine::ScreenRect want) {
  ASSERT_TRUE(got.has_value());
  EXPECT_NEAR(got->x, want.x, 0.01f);
  EXPECT_NEAR(got->y, want.y, 0.01f);
  EXPECT_NEAR(got->w, want.w, 0.01f);
  EXPECT_NEAR(got->h, want.h, 0.01f);
}

}  // namespace ui_testing
