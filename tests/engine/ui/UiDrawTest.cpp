#include <gtest/gtest.h>

#include "platform/UiText.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using Names = std::vector<std::string>;

namespace {

class Drawing : public ui_testing::UiScene {
 protected:
  // What each command shows: a quad's texture, or "text:" and the string.
  Names shown() {
    Names out;
    for (const auto& c : frame().commands) {
      if (auto* q = std::get_if<QuadCommand>(&c)) out.push_back(q->texture);
      if (auto* t = std::get_if<TextCommand>(&c)) out.push_back("text:" + t->text);
    }
    return out;
  }
  Entity& picture(const std::string& texture, Entity& parent) {
    Entity& e = widget(texture, parent, {0.5f, 0.5f}, {0, 0}, {100, 100});
    e.add<UiImage>(texture);
    return e;
  }
};

}  // namespace

TEST_F(Drawing, ParentsComeBeforeChildrenAndEarlierSiblingsBeforeLaterOnes) {
  Entity& panel = picture("panel", canvas);
  Entity& first = picture("button_green", panel);
  first.add<UiText>("Play");
  picture("icon_play", first);
  picture("button_red", panel);
  Entity& hidden = picture("icon_lock", panel);
  hidden.set_active(false);
  Entity& switched_off = picture("icon_star", panel);
  switched_off.get<UiImage>()->set_enabled(false);
  Entity& clear = picture("icon_check", panel);
  clear.get<UiImage>()->color.a = 0;

  EXPECT_EQ(shown(), (Names{"panel", "button_green", "text:Play", "icon_play", "button_red"}));

  // A canvas of higher order is drawn over one made earlier.
  Entity& popups = world().create("Popups");
  popups.add<UiCanvas>().order = -1;
  picture("tile", popups);
  canvas.get<UiCanvas>()->order = 5;
  EXPECT_EQ(shown().front(), "tile");
  EXPECT_EQ(shown().back(), "button_red");
}

TEST_F(Drawing, QuadsCoverTheWidgetAndNineSlicesKeepTheirCorners) {
  // 400x200 reference pixels at the top-left: 200x100 on the screen.
  Entity& plain = widget("Shade", canvas, {0, 0}, {0, 0}, {400, 200});
  plain.add<UiImage>("", Color{0, 0, 0, 0.5f});
  std::vector<QuadCommand> drawn = quads();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].texture, "");
  EXPECT_EQ(drawn[0].color, (Color{0, 0, 0, 0.5f}));
  EXPECT_FALSE(drawn[0].clip);
  const Vec2 corners[4] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn[0].corners[i], corners[i]);

  // Borders of 40 reference pixels are 20 on the screen. One of 120 (60 on the screen) is
  // more than half the height, so it is held to 50 down while it stays 60 across.
  UiImage& framed = *plain.get<UiImage>();
  framed.texture = "panel";
  framed.slice = UiImage::Slice{{0.25f, 0.3f}, 40};
  drawn = quads();
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_EQ(drawn[0].corners[2], (Vec2{20, 20}));
  EXPECT_EQ(drawn[4].corners[0], (Vec2{20, 20}));
  EXPECT_EQ(drawn[4].corners[2], (Vec2{180, 80}));
  EXPECT_EQ(drawn[8].corners[2], (Vec2{200, 100}));
  EXPECT_FLOAT_EQ(drawn[4].u0, 0.25f);
  EXPECT_FLOAT_EQ(drawn[4].u1, 0.75f);
  EXPECT_FLOAT_EQ(drawn[4].v0, 0.3f);
  EXPECT_FLOAT_EQ(drawn[4].v1, 0.7f);

  framed.slice->border = 120;
  drawn = quads();
  // The middle row has no height left; six quads remain.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0].corners[2], (Vec2{60, 50}));
}
