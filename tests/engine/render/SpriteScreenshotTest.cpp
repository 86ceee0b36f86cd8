/*
 * Renders small scenes and checks single pixels of the result, from rotation and tinting to
 * layering, texture replacement and saved PNG files. Tests place sprites through RenderScene, take
 * a shot, and use screen_of to find the pixel where a world point should land. Colours are
 * compared through near, which allows a tolerance, since blending and rounding can shift a channel
 * slightly. A shot shows the scene as it was when taken, so a test that changes a sprite or
 * texture must take another one.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "engine/sdl_draw/SdlHandles.h"
#include "platform/TextureCatalogue.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/LogWatcher.h"

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using render_test::at;
using render_test::near;
using render_test::RenderScene;
using render_test::Rgb;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(SpriteScreenshot, RotatedScaledColouredSpriteCoversExactlyItsTurnedRectangle) {
  RenderScene scene;
  const auto white = render_test::solid_texture("white", {255, 255, 255});
  auto& r = scene.sprite("Box", white, {1, 2, 0}, Color(1, 0.5f, 0));
  r.transform().set_rotation(Quat::about_z(30));
  r.transform().set_local_scale({3, 1, 1});
  const auto img = scene.shot();

  // Probes are in the sprite's own frame, so transform_point carries them through the same scale
  // and turn as the sprite. The edges lie between 0.4 and 0.7, which catches a rectangle that is
  // too large, too small or turned the wrong way.
  struct Probe {
    Vec2 local;
    bool inside;
  };
  for (const Probe p :
       {Probe{{0, 0}, true}, Probe{{0.4f, 0.4f}, true}, Probe{{-0.4f, -0.4f}, true},
        Probe{{0.4f, -0.4f}, true}, Probe{{0, 0.7f}, false}, Probe{{0, -0.7f}, false},
        Probe{{0.7f, 0}, false}, Probe{{-0.7f, 0.2f}, false}}) {
    const Vec2 px = scene.screen_of(r.transform().transform_point(p.local.xy0()));
    SCOPED_TRACE("local " + std::to_string(p.local.x) + "," + std::to_string(p.local.y));
    // The white texture leaves the tint as it is, and 0.5 of 255 rounds to 128.
    EXPECT_TRUE(near(at(img, px), p.inside ? Rgb{255, 128, 0} : kBlack));
  }
}

TEST(SpriteScreenshot, QuarterTurnStandsTheLongSideUpAndTurnsAboutThePivot) {
  RenderScene scene;
  // Long in x, turned a quarter counter-clockwise: it must stand along +y.
  const auto centred = render_test::solid_texture("white", {255, 255, 255});
  auto& tall = scene.sprite("Tall", centred, {2, 0, 0}, Color(1, 0, 0));
  tall.transform().set_rotation(Quat::about_z(90));
  tall.transform().set_local_scale({3, 1, 1});
  // Pivot at the lower-left corner: a quarter turn swings the square to the left of it.
  const auto corner = render_test::solid_texture("corner", {0, 0, 255}, 4, 4, {0, 0});
  auto& swung = scene.sprite("Swung", corner, {-2, -2, 0});
  swung.transform().set_rotation(Quat::about_z(90));
  const auto img = scene.shot();

  // Stretched to 3 and stood up, the box reaches 1.5 above and below its centre but only 0.5 to
  // each side. The point (3.2, 0) would be red if the turn were lost.
  EXPECT_TRUE(near(at(img, scene.screen_of({2, 1.2f, 0})), kRed));
  EXPECT_TRUE(near(at(img, scene.screen_of({3.2f, 0, 0})), kBlack));
  // Without the turn the square would cover x from -2 to -1; swung about its corner it covers -3
  // to -2 instead. One probe lies on each side of the pivot.
  EXPECT_TRUE(near(at(img, scene.screen_of({-2.5f, -1.5f, 0})), kBlue));
  EXPECT_TRUE(near(at(img, scene.screen_of({-1.5f, -1.5f, 0})), kBlack));
}

TEST(SpriteScreenshot, ColourMultipliesTheTextureAndAlphaBlendsOverWhatIsBehind) {
  RenderScene scene;
  const auto grey = render_test::solid_texture("grey", {128, 128, 128});
  scene.sprite("Tinted", grey, {-1.5f, 0, 0}, Color(1, 1, 0));
  const auto white = render_test::solid_texture("white", {255, 255, 255});
  scene.sprite("Under", white, {1.5f, 0, 0}, Color(1, 0, 0));
  scene.sprite("Over", white, {1.5f, 0, 0}, Color(0, 1, 0, 0.5f));
  const auto img = scene.shot();

  // Grey 128 times (1, 1, 0) keeps red and green and drops blue.
  EXPECT_TRUE(near(at(img, scene.screen_of({-1.5f, 0, 0})), {128, 128, 0}));
  // Half green over opaque red gives about 128 of each. Both sprites share a layer and an order,
  // so the one made later must be blended last; the other way round, red would hide it. The
  // tolerance of 4 leaves room for rounding in the blend.
  EXPECT_TRUE(near(at(img, scene.screen_of({1.5f, 0, 0})), {128, 128, 0}, 4));
}

TEST(SpriteScreenshot, LayersThenOrderThenCreationDecideWhatIsOnTop) {
  struct Side {
    const char* layer;
    int order;
  };
  struct Case {
    const char* what;
    Side first, second;
    bool first_on_top;
  };
  // Each row lets a weaker rule point the other way where it can: in the first, Default has both
  // the higher order and the later creation, yet Front wins by layer alone.
  const Case cases[] = {
      {"Front beats Default made later with a higher order", {"Front", 0}, {"Default", 10}, true},
      {"Front made later beats Default", {"Default", 3}, {"Front", -5}, false},
      {"within a layer the higher order is on top", {"Default", 5}, {"Default", 1}, true},
      {"equal order: made later is on top", {"Front", 2}, {"Front", 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderScene scene;
    auto& a = scene.sprite("First", render_test::solid_texture("blue", kBlue), {0, 0, 0});
    auto& b = scene.sprite("Second", render_test::solid_texture("green", kGreen), {0.5f, 0, 0});
    a.set_sorting_layer(c.first.layer);
    a.set_order_in_layer(c.first.order);
    b.set_sorting_layer(c.second.layer);
    b.set_order_in_layer(c.second.order);
    const auto img = scene.shot();
    // The sprites are half a unit apart, so x = 0.25 lies in both and shows the winner, while x =
    // -0.25 lies in the first alone and proves that it was drawn at all.
    EXPECT_TRUE(near(at(img, scene.screen_of({0.25f, 0, 0})), c.first_on_top ? kBlue : kGreen));
    EXPECT_TRUE(near(at(img, scene.screen_of({-0.25f, 0, 0})), kBlue));
  }
}

TEST(SpriteScreenshot, FlippingMirrorsThePictureInPlace) {
  RenderScene scene;
  engine::Image two(2, 1);
  for (int x = 0; x < 2; ++x) {
    auto* p = two.pixel(x, 0);
    // The left pixel sets channel 0, red, and the right one channel 2, blue. At one pixel per unit
    // their centres fall 0.5 to either side of the pivot.
    p[x == 0 ? 0 : 2] = 255;
    p[3] = 255;
  }
  const auto s = engine::TextureCatalogue::add("two", std::move(two), {0.5f, 0.5f}, 1);
  auto& plain = scene.sprite("Plain", s, {0, 2, 0});
  auto& flipped = scene.sprite("Flipped", s, {0, -2, 0});
  flipped.set_flip_x(true);
  auto img = scene.shot();
  EXPECT_TRUE(near(at(img, scene.screen_of({-0.5f, 2, 0})), kRed));
  // The flip swaps the colours around the pivot at the centre, so the sprite stays where it is.
  EXPECT_TRUE(near(at(img, scene.screen_of({-0.5f, -2, 0})), kBlue));
  EXPECT_TRUE(near(at(img, scene.screen_of({0.5f, -2, 0})), kRed));
  // Two ways to hide a sprite are tried: disabling the renderer, and deactivating the entity that
  // owns it.
  plain.set_enabled(false);
  flipped.entity().set_active(false);
  img = scene.shot();
  EXPECT_TRUE(near(at(img, scene.screen_of({-0.5f, 2, 0})), kBlack));
  EXPECT_TRUE(near(at(img, scene.screen_of({-0.5f, -2, 0})), kBlack));
}

// A stand-in for the user interface: one full-screen quad at a chosen draw order.
class Overlay : public engine::System, public engine::DrawSource {
 public:
  Overlay(int order, Color color) : order_(order), color_(color) {}
  int draw_order() const override { return order_; }
  void draw(engine::World&, engine::DrawList& out) override {
    engine::QuadCommand q;
    // Corners are screen pixels counted from the top left, so the quad covers the first 100 by 100
    // pixels and leaves the rest of the frame to the background.
    q.corners[0] = {0, 0};
    q.corners[1] = {100, 0};
    q.corners[2] = {100, 100};
    q.corners[3] = {0, 100};
    q.color = color_;
    out.add(q);
  }

 private:
  int order_;
  Color color_;
};

TEST(SpriteScreenshot, DrawSourcesDrawInTheirOrderAroundTheWorld) {
  RenderScene scene;
  scene.camera().set_background(Color::hex(0x336699));
  // The overlay with the higher order is added first, so green can win at (25, 25) only if
  // draw_order decides and not the order of registration.
  scene.world().add_system(std::make_unique<Overlay>(100, Color(0, 1, 0)));
  scene.world().add_system(std::make_unique<Overlay>(-10, Color(1, 0, 0)));
  // A sprite over the screen's top-left corner, between the two overlays.
  auto& s = scene.sprite("Corner", render_test::solid_texture("blue", kBlue),
                         scene.camera().screen_to_world({25, 25}));
  s.transform().set_local_scale({0.5f, 0.5f, 1});
  const auto img = scene.shot();
  EXPECT_TRUE(near(at(img, {25, 25}), kGreen));
  // This pixel lies outside both overlays and the sprite, so the camera's background shows
  // through.
  EXPECT_TRUE(near(at(img, {300, 600}), {0x33, 0x66, 0x99}));
  EXPECT_EQ(scene.app().compose().background, Color::hex(0x336699));
}

TEST(SpriteScreenshot, WithoutACameraTheWorldDrawsNothing) {
  RenderScene scene;
  scene.sprite("Box", render_test::solid_texture("white", {255, 255, 255}), {0, 0, 0});
  scene.camera().set_enabled(false);
  const auto img = scene.shot();
  EXPECT_TRUE(near(at(img, {270, 480}), kBlack));
  // An empty command list shows that the sprite was never queued, which a black pixel alone would
  // not.
  EXPECT_TRUE(scene.app().compose().commands.empty());
}

TEST(SpriteScreenshot, AReplacedTextureIsUploadedAgainAndAMissingOneIsReportedOnce) {
  testing_support::LogWatcher log;
  RenderScene scene;
  const auto s = render_test::solid_texture("paint", kRed);
  scene.sprite("Box", s, {0, 0, 0});
  // The copy differs from the first sprite in its texture name alone, and nothing is registered
  // under that name.
  auto ghost = s;
  ghost.texture = "nowhere";
  scene.sprite("Ghost", ghost, {2, 0, 0});
  EXPECT_TRUE(near(at(scene.shot(), {270, 480}), kRed));
  // The sprite in the scene isn't touched: it refers to the texture by name, so the next shot has
  // to notice the new picture under "paint".
  render_test::solid_texture("paint", kBlue);
  const auto img = scene.shot();
  EXPECT_TRUE(near(at(img, {270, 480}), kBlue));
  EXPECT_TRUE(near(at(img, scene.screen_of({2, 0, 0})), kBlack));
  // Two shots were taken with the ghost in the scene, yet the message may appear once.
  EXPECT_EQ(log.count("Texture \"nowhere\" is not in the texture catalogue"), 1);
}

TEST(SpriteScreenshot, ScreenshotIsAPngOfTheFrame) {
  RenderScene scene(320, 240);
  scene.sprite("Box", render_test::solid_texture("red", kRed), {0, 0, 0});
  // A frame has to be drawn before there is one to save.
  scene.app().step();
  const auto path = std::filesystem::temp_directory_path() / "decant-render-shot.png";
  scene.app().screenshot(path.string());
  engine::SurfaceHandle loaded(IMG_Load(path.string().c_str()));
  ASSERT_TRUE(loaded) << engine::sdl_error();
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so the pixel can be
  // read by index whatever format the loader chose.
  engine::SurfaceHandle png(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(png) << engine::sdl_error();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 240);
  // Row 120, column 160 is the middle of the frame. Rows are stepped by pitch, as a surface may
  // pad them, and columns by four bytes.
  const auto* centre = static_cast<const Uint8*>(png->pixels) + 120 * png->pitch + 160 * 4;
  EXPECT_TRUE(near({centre[0], centre[1], centre[2]}, kRed));
  std::filesystem::remove(path);

  try {
    scene.app().screenshot("/no/such/folder/shot.png");
    FAIL() << "a screenshot into a missing folder must fail";
  } catch (const engine::GameError& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/folder/shot.png"), std::string::npos);
  }
}

}  // namespace
