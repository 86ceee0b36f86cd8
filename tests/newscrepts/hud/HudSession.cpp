/*
 * Puts together a playable game on a headless harness and gives the tests short ways to act on it
 * and read it. The constructor sets up the screen, the systems, the level files and the scenes,
 * and only then calls start(), because the first scene reads all of these. After that play() loads
 * a level into "Main", and click(), screen_of() and win() act on whatever board is current.
 * References taken from a board or an entity do not outlive a reload of the scene.
 */
#include "tests/newscrepts/hud/HudSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "advertising/Ads_Manager.h"
#include "content/Palette.h"
#include "content/panels/SharedPanels.h"
#include "content/scenes/BoardLook.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/RewardDelivery.h"
#include "platform/BoxArea.h"
#include "platform/Screen.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "tools/LevelWriter.h"

namespace hud_test {
namespace {

// The same map for every level. Pouring the 1 on top of the first bottle onto the second gives [0,
// 0] and [1, 1], which wins; the last, empty map is the extra bottle, which is not on the board at
// the start.
std::string small_level_file() {
  const rules::LevelMap level{{0, 0, 1}, {1}, {}};
  return tools::LevelWriter::to_json(std::vector<rules::LevelMap>(HudSession::kLevels, level), {});
}

}  // namespace

// The first failure ends the run, so the lines after it are not carried out.
std::string run_script(const engine::ScriptGrammar& grammar, const std::string& script) {
  try {
    for (const auto& l : grammar.parse(script)) grammar.find(l.command)->run(l);
  } catch (const engine::ScriptFailure& e) {
    return e.what();
  }
  return "";
}

HudSession::HudSession(Setup setup) : h_(std::make_unique<testing_support::Harness>()) {
  engine::Screen::set_size(setup.screen.x, setup.screen.y);
  ui_ = &world().add_system(std::make_unique<engine::UiSystem>());
  if (setup.ad_controller)
    world().add_system(std::make_unique<engine::SimulatedAdNetwork>(
        world(), engine::SimulatedAdNetwork::Settings{1.0, 0.0, 0.0, 7}));
  if (!setup.shipped_levels) write_levels();
  const std::filesystem::path dir =
      setup.shipped_levels ? content::levels_folder() : h_->temp_dir();
  const bool ads = setup.ad_controller;
  // Captures copies, since the scene is built later than the locals of the constructor can be
  // relied on.
  h_->add_scene("Boot", [dir, ads](engine::World& w) {
    w.create("Res_Manager")
        .add<Res_Manager>(LevelFileLoader(content::BoardLook::kCapacity, Palette::Count()))
        ._modeLvlAssets = content::read_level_files(dir);
    w.create("GameManager").add<GameManager>();
    w.create("Audio_Manager").add<Audio_Manager>();
    content::build_shared_panels(w);
    if (ads) {
      w.create("Ads_Manager").add<Ads_Manager>();
      RewardDelivery::Connect();
    }
  });
  h_->add_scene("Main", content::build_main_scene);
  h_->add_scene("MainMenu", [](engine::World& w) { w.create("MenuMarker"); });
  h_->start();
}

// Both values are static and would reach the next test; the body runs before the harness is
// destroyed, so the world still exists here.
HudSession::~HudSession() {
  Level_Manager::addbottlecheck = false;
  engine::Time::set_scale(1);
}

void HudSession::write_levels() {
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before the first scene reads it.
  for (const GameMode mode : AllGameModes)
    std::ofstream(h_->temp_dir() / (GameModeName(mode) + ".json")) << small_level_file();
}

void HudSession::play(GameMode mode, int no) {
  const Level level = Res_Manager::GetLevel(mode, no);
  // Catches a level number the mode does not have. The assertion returns from play() only, so the
  // calling test goes on with the board it had.
  ASSERT_EQ(level.no, no) << GameModeName(mode) << " has no level " << no;
  GameManager::LoadGame({mode, level}, false, 2);
  h_->frames(2);
}

engine::Entity& HudSession::named(const std::string& name) {
  const engine::Ref<engine::Entity> e = world().find_any(name);
  if (!e) throw std::runtime_error("no entity named " + name);
  return *e;
}

bool HudSession::exists(const std::string& name) {
  return static_cast<bool>(world().find_any(name));
}

bool HudSession::click(const std::string& name) {
  // The frame runs whether or not the control took the click, and the result tells which it was.
  const bool clicked = ui_->click(named(name));
  h_->frames(1);
  return clicked;
}

std::string HudSession::text(const std::string& name) {
  const auto label = named(name).get<engine::UiText>();
  if (!label) throw std::runtime_error(name + " shows no text");
  return label->text;
}

engine::ScreenRect HudSession::rect(const std::string& name) {
  const auto r = named(name).get<engine::UiRect>();
  // Throws both for an entity without a UiRect and for one whose rectangle has no place on the
  // screen.
  if (!r || !r->screen_rect()) throw std::runtime_error(name + " is not on a canvas");
  return *r->screen_rect();
}

engine::Vec2 HudSession::screen_of(int k) {
  // at() throws for a bottle the board does not have, and a negative k turns into a huge index
  // that throws as well.
  const auto& bottle = *board().Holders().at(static_cast<std::size_t>(k));
  const auto area = bottle.entity().get<engine::BoxArea>();
  return board()._camera->world_to_screen(area->bounds().center);
}

// Fits the small levels only, where bottle 0 pours into bottle 1. It returns before the completion
// panel is up, so a test that needs the panel has to wait further.
void HudSession::win() {
  h_->tap(screen_of(0));
  h_->frames(12);
  h_->tap(screen_of(1));
  h_->seconds(1.5f);
}

}  // namespace hud_test
