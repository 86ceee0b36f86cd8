// Writes every generated sprite, a mock board and a mock panel as PNG files, and every clip
// as a WAV file (the loops twice over, to hear the join), for a person to look and listen:
//   DECANT_ART_PREVIEW=/some/dir ./test_art --gtest_filter='ArtPreview.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "content/art/ArtCatalogue.h"
#include "content/art/BottleGeometry.h"
#include "content/sound/SoundCatalogue.h"
#include "tests/art/Compositor.h"
#include "tests/art/PngFile.h"
#include "tests/art/WavFile.h"

namespace {

using content::BottleGeometry;
using content::make_art;
using engine::Color;
using engine::Vec2;

// An unset variable gives an empty path, which both tests take as the sign to skip.
std::filesystem::path preview_dir() {
  const char* dir = std::getenv("DECANT_ART_PREVIEW");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// Stand-ins for the liquid palette, which lives elsewhere; only this picture uses them.
const Color kLiquids[] = {Color::hex(0xff4f6d), Color::hex(0x3fa9ff), Color::hex(0x4fd67a),
                          Color::hex(0xffc93c), Color::hex(0xa66bff), Color::hex(0xff8a3d)};

// Turns counter-clockwise with y up, so (1, 0) at 90 degrees becomes (0, 1). Compositor::draw
// turns sprites the same way, and the two must agree or bands and glass would drift apart in a
// tilted bottle.
Vec2 turn(Vec2 v, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// A bottle as the board builds it: glass, bands stacked from the origin, shine in front.
void draw_bottle(arttest::Compositor& view, Vec2 origin, const std::vector<std::pair<int, float>>& bands,
                 float degrees = 0) {
  // Static, so the four pictures are made on the first call and shared by later bottles.
  static const content::SpriteArt glass = make_art("bottle");
  static const content::SpriteArt shine = make_art("bottle_shine");
  static const content::SpriteArt body = make_art("band");
  static const content::SpriteArt foot = make_art("band_bottom");
  const float unit = BottleGeometry::kUnitSize;
  const float btm = BottleGeometry::kBottomPieceHeight;
  view.draw(glass, origin, {1, 1}, degrees);
  // How far up the bottle's own axis the next band starts; turning this offset keeps the stack in
  // line when the bottle tilts.
  float level = 0;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto [colour, value] = bands[i];
    const Vec2 at = origin + turn({0, level}, degrees);
    // The foot keeps its own size, so it serves only a lowest band of nearly a full unit or more.
    // The body then starts btm higher and is shorter by btm, so the band still ends at unit *
    // value.
    if (i == 0 && value > 0.9f) {
      view.draw(foot, at, {1, 1}, degrees, kLiquids[colour]);
      view.draw(body, at + turn({0, btm}, degrees), {1, unit * value - btm}, degrees, kLiquids[colour]);
    } else {
      view.draw(body, at, {1, unit * value}, degrees, kLiquids[colour]);
    }
    level += unit * value;
  }
  view.draw(shine, origin, {1, 1}, degrees);
}

void write_board(const std::filesystem::path& dir) {
  // 1280 pixels over 12 units is about 106.7 pixels a unit, so the view is 6.75 units wide and
  // runs from y -6.6 to 5.4.
  arttest::Compositor view(720, 1280, {0, -0.6f}, 12.0f);
  view.cover(make_art("background"));
  const float xs[] = {-2.25f, -0.75f, 0.75f, 2.25f};
  // Each pair is an index into kLiquids and a height in band units, lowest band first: {1, 2} is
  // two units of colour 1.
  const std::vector<std::vector<std::pair<int, float>>> top = {
      {{0, 1}, {1, 2}, {2, 1}}, {{3, 2}, {0, 1}, {1, 1}}, {{2, 1}, {4, 1}, {5, 1}, {3, 1}}, {}};
  const std::vector<std::vector<std::pair<int, float>>> bottom = {
      {{4, 3}, {5, 1}}, {{5, 2}, {2, 1}}, {{1, 1}}, {{0, 1}, {3, 1}, {4, 1}}};
  for (int i = 0; i < 4; ++i) draw_bottle(view, {xs[i], 0.4f + (i == 1 ? 0.5f : 0)}, top[i]);
  // The fourth entry of the bottom row is left for the tilted bottle below.
  for (int i = 0; i < 3; ++i) draw_bottle(view, {xs[i], -4.6f}, bottom[i]);
  // One bottle mid-pour into the empty bottle on the top row, with its stream.
  const Vec2 lip(xs[3] - 0.05f, 4.1f);
  const float tilt = -82;
  // The bottle turns about its origin, so the origin is found backwards: taking the turned lip
  // offset from the wanted lip point puts the lip exactly there.
  const Vec2 origin = lip - turn({BottleGeometry::kLipX, BottleGeometry::kTop}, tilt);
  // The stream is 4.1 - 0.4 = 3.7 units long, the drop from the lip to the height of the empty
  // bottle's origin. It is drawn first so the pouring bottle lies over it.
  view.draw(make_art("stream"), lip, {1, lip.y - 0.4f}, 0, kLiquids[0]);
  draw_bottle(view, origin, bottom[3], tilt);

  const char* hud[] = {"icon_undo", "icon_restart", "icon_pause"};
  for (int i = 0; i < 3; ++i) {
    const Vec2 at(-2.2f + i * 1.1f, 4.6f);
    view.draw(make_art("button_round_blue"), at, {0.8f, 0.8f});
    view.draw(make_art(hud[i]), at + Vec2(0, 0.04f), {0.6f, 0.6f});
  }
  view.draw(make_art("button_round_green"), {2.3f, 4.6f}, {0.8f, 0.8f});
  view.draw(make_art("icon_plus"), {2.3f, 4.64f}, {0.6f, 0.6f});
  const Vec2 sparkles[] = {{-1.6f, 2.9f}, {1.2f, -1.4f}, {-2.7f, -1.6f}};
  for (const Vec2 s : sparkles) view.draw(make_art("sparkle"), s, {0.9f, 0.9f}, 0, Color(1, 0.95f, 0.8f, 0.9f));
  arttest::write_png((dir / "mock_board.png").string(), view.image());
}

void write_panel(const std::filesystem::path& dir) {
  arttest::Compositor view(720, 1280, {0, 0}, 12.0f);
  view.cover(make_art("background_menu"));
  view.draw(make_art("panel"), {0, 0.4f}, {2.1f, 2.1f});
  const char* tiles[] = {"icon_check", "icon_check", "", "icon_lock", "icon_lock", "icon_lock"};
  for (int i = 0; i < 6; ++i) {
    // Integer division picks the row and the remainder the column: tile 4 lands in the middle of
    // the second row, at (0, 0.1).
    const Vec2 at(-1.5f + (i % 3) * 1.5f, 1.6f - (i / 3) * 1.5f);
    view.draw(make_art("tile_slot"), at, {1, 1});
    if (i < 3) view.draw(make_art("tile"), at, {1, 1});
    if (*tiles[i]) {
      view.draw(make_art(tiles[i]), at + Vec2(0, 0.05f), {0.8f, 0.8f}, 0,
                i < 3 ? Color::hex(0xfff3b0) : Color::hex(0x7a80c8));
    }
  }
  const char* buttons[] = {"button_green", "button_blue", "button_orange", "button_pink"};
  const char* icons[] = {"icon_next", "icon_video", "icon_home", "icon_star"};
  for (int i = 0; i < 4; ++i) {
    const Vec2 at(i % 2 == 0 ? -1.25f : 1.25f, -1.5f - (i / 2) * 1.1f);
    view.draw(make_art(buttons[i]), at, {0.8f, 0.8f});
    view.draw(make_art(icons[i]), at + Vec2(0, 0.04f), {0.55f, 0.55f});
  }
  const char* round[] = {"icon_sound_on", "icon_sound_off", "icon_music", "icon_music_off",
                         "icon_menu", "icon_close", "icon_play"};
  for (int i = 0; i < 7; ++i) {
    const Vec2 at(-2.7f + i * 0.9f, -4.6f);
    view.draw(make_art("button_round_pink"), at, {0.65f, 0.65f});
    view.draw(make_art(round[i]), at + Vec2(0, 0.03f), {0.5f, 0.5f});
  }
  arttest::write_png((dir / "mock_panel.png").string(), view.image());
}

TEST(ArtPreview, WritesEverySpriteAndTwoMockScreens) {
  const std::filesystem::path dir = preview_dir();
  if (dir.empty()) GTEST_SKIP() << "set DECANT_ART_PREVIEW to a folder to write the previews";
  std::filesystem::create_directories(dir);
  for (const content::ArtEntry& entry : content::art_catalogue()) {
    // Catalogue names become file names, so a sprite called mock_board or mock_panel would be
    // overwritten by the two screens written afterwards.
    arttest::write_png((dir / (entry.name + ".png")).string(), entry.make().image);
  }
  write_board(dir);
  write_panel(dir);
}

TEST(ArtPreview, WritesEveryClip) {
  const std::filesystem::path dir = preview_dir();
  if (dir.empty()) GTEST_SKIP() << "set DECANT_ART_PREVIEW to a folder to write the previews";
  std::filesystem::create_directories(dir);
  for (const content::SoundEntry& entry : content::sound_catalogue()) {
    engine::SoundSamples clip = entry.make();
    if (entry.loops) {
      // The copy is needed because a vector may not insert a range of its own elements: growing it
      // could move them while they are read.
      const std::vector<std::int16_t> once = clip.samples;
      clip.samples.insert(clip.samples.end(), once.begin(), once.end());
    }
    arttest::write_wav((dir / (entry.name + ".wav")).string(), clip);
  }
}

}  // namespace
