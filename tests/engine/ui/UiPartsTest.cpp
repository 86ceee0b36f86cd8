#include <gtest/gtest.h>

#include "platform/AlphaGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using Names = std::vector<std::string>;

namespace {

// The layout remembers which parts each widget has; these change them under it.
class Parts : public ui_testing::UiScene {
 protected:
  Names textures() {
    Names out;
    for (const QuadCommand& q : quads()) out.push_back(q.texture);
    return out;
  }
};

struct Marker {
  virtual ~Marker() = default;
  int mark = 7;
};
// A part found through a second base: the pointer handed back must be the Marker inside.
class Marked : public Component, public Marker {};

}  // namespace

TEST_F(Parts, AWidgetShowsItsFirstLiveImageAsImagesAreAddedAndDestroyed) {
  Entity& panel = widget("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
  world().destroy(panel.add<UiImage>("panel"));
  EXPECT_EQ(textures(), Names{"panel"});  // put off to the end of the frame
  // Cleared away then, and another in its place before the next look: as many parts as
  // before, but not the same ones.
  h.frames(1);
  UiImage& first = panel.add<UiImage>("tile");
  EXPECT_EQ(textures(), Names{"tile"});

  UiImage& second = panel.add<UiImage>("button");
  EXPECT_EQ(textures(), Names{"tile"});
  world().destroy_now(first);
  EXPECT_EQ(textures(), Names{"button"});
  world().destroy(second);
  h.frames(1);
  EXPECT_EQ(textures(), Names{});
}

TEST_F(Parts, AWidgetWhoseRectIsDestroyedCutsItsSubtreeOffUntilItGetsANewOne) {
  Entity& panel = widget("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Entity& icon = widget("Icon", panel, {0.5f, 0.5f}, {0, 0}, {100, 100});
  icon.add<UiImage>("icon_star");
  ASSERT_TRUE(icon.get<UiRect>()->screen_rect());

  world().destroy(*panel.get<UiRect>());
  h.frames(1);
  EXPECT_EQ(textures(), Names{});
  EXPECT_FALSE(icon.get<UiRect>()->screen_rect());

  panel.add<UiRect>(Vec2{0, 0}, Vec2{0, 0}, Vec2{200, 200});
  EXPECT_EQ(textures(), Names{"icon_star"});
  ui_testing::expect_rect(icon.get<UiRect>()->screen_rect(), {25, 25, 50, 50});
}

TEST_F(Parts, FadesAreThoseOfTheGroupsUpTheWholeChainAsTheyChange) {
  Entity& fader = world().create("Fader");
  canvas.transform().set_parent(&fader.transform());
  Entity& panel = widget("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Entity& icon = widget("Icon", panel, {0.5f, 0.5f}, {0, 0}, {100, 100});
  icon.add<UiImage>("icon_star");
  const auto drawn_alpha = [this] {
    const std::vector<QuadCommand> q = quads();
    return q.size() == 1 ? q[0].color.a : -1.0f;
  };
  EXPECT_EQ(drawn_alpha(), 1.0f);

  // Three groups whose product rounds: what is drawn is exactly what the groups work out.
  fader.add<AlphaGroup>(0.3f);
  AlphaGroup& middle = panel.add<AlphaGroup>(0.7f);
  AlphaGroup& own = icon.add<AlphaGroup>(0.9f);
  EXPECT_EQ(drawn_alpha(), AlphaGroup::effective_alpha(icon));
  EXPECT_NEAR(drawn_alpha(), 0.3f * 0.7f * 0.9f, 1e-6f);

  middle.set_enabled(false);
  EXPECT_EQ(drawn_alpha(), AlphaGroup::effective_alpha(icon));
  EXPECT_NEAR(drawn_alpha(), 0.27f, 1e-6f);

  world().destroy_now(own);
  middle.set_enabled(true);
  middle.set_alpha(0.5f);
  EXPECT_NEAR(drawn_alpha(), 0.15f, 1e-6f);
}

TEST(EntityFind, FindsTheFirstLivePartOfAKindThroughAnyBaseAsPartsComeAndGo) {
  World world;
  Entity& e = world.create("Thing");
  EXPECT_EQ(e.find<Marked>(), nullptr);
  EXPECT_EQ(e.find<Marker>(), nullptr);

  Marked& first = e.add<Marked>();
  Marked& second = e.add<Marked>();
  second.mark = 8;
  EXPECT_EQ(e.find<Marked>(), &first);
  EXPECT_EQ(e.find<Marker>(), static_cast<Marker*>(&first));
  EXPECT_EQ(e.find<Marker>()->mark, 7);
  // Disabled parts are still there: like get(), find leaves that to the caller.
  first.set_enabled(false);
  EXPECT_EQ(e.find<Marked>(), &first);

  world.destroy_now(first);
  EXPECT_EQ(e.find<Marker>()->mark, 8);
  EXPECT_EQ(e.find<Marked>(), &second);
  EXPECT_EQ(e.get<Marked>().get(), e.find<Marked>());

  // Both cleared away at the end of the frame and two new ones added before the next look.
  world.destroy(second);
  world.step(1 / 60.f);
  Marked& third = e.add<Marked>();
  e.add<Marked>();
  EXPECT_EQ(e.find<Marked>(), &third);
  world.destroy_now(*e.get<Marked>());
  world.destroy_now(*e.get<Marked>());
  EXPECT_EQ(e.find<Marked>(), nullptr);
  EXPECT_EQ(e.find<Marker>(), nullptr);
}
