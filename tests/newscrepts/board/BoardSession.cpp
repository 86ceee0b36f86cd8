/*
 * Runs one board in a headless harness and drives it through screen taps and simulated frames.
 * Both constructors make the harness, open the catalogue scene and then load the game scene, with
 * the mode and level handed to GameManager just before the load. The board is looked up through
 * its singleton on each call, so a call after start_level reaches the new board, not the one it
 * replaced.
 */
#include "tests/newscrepts/board/BoardSession.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/Palette.h"
#include "content/scenes/BoardLook.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SplashScene.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Res_Manager.h"
#include "platform/AudioBackend.h"
#include "platform/BoxArea.h"
#include "platform/Screen.h"

namespace board_test {

void build_catalogue_scene(engine::World& world) {
  auto& catalogue =
      world.create("Res_Manager")
          .add<Res_Manager>(LevelFileLoader(content::BoardLook::kCapacity, Palette::Count()));
  catalogue._modeLvlAssets = content::read_level_files(content::levels_folder());
}

BoardSession::BoardSession(Units columns, Setup setup)
    : h_(std::make_unique<testing_support::Harness>(setup.frame_seconds)) {
  std::vector<LevelColumn> map;
  for (auto& c : columns) map.emplace_back(std::move(c));
  open_catalogue(setup);
  play(GameMode::Easy, Level(1, std::move(map)));
}

BoardSession::BoardSession(GameMode mode, int no, Setup setup)
    : h_(std::make_unique<testing_support::Harness>(setup.frame_seconds)) {
  // The catalogue must be open before the next line, because GetLevel looks the level up in it.
  open_catalogue(setup);
  const Level level = Res_Manager::GetLevel(mode, no);
  // A constructor cannot use the ASSERT macros, which return from the function, so a missing level
  // marks the test as failed and play still runs.
  EXPECT_EQ(level.no, no) << GameModeName(mode) << " has no level " << no;
  play(mode, level);
}

void BoardSession::open_catalogue(const Setup& setup) {
  // The size is set before the scenes load, since the board's slots and camera width depend on the
  // screen's shape.
  engine::Screen::set_size(setup.screen.x, setup.screen.y);
  h_->add_scene("Catalogue", build_catalogue_scene);
  h_->add_scene("Main", content::build_main_scene);
  h_->start();
}

void BoardSession::play(GameMode mode, const Level& level) {
  GameManager::LoadGameData({mode, level});
  h_->load("Main");
}

void BoardSession::start_level(const Level& level, GameMode mode) { play(mode, level); }

Level_Manager& BoardSession::board() { return *Level_Manager::Instance(); }

Bottle_Holder& BoardSession::bottle(int k) {
  return *board().Holders().at(static_cast<std::size_t>(k));
}

engine::Vec2 BoardSession::screen_of(int k) {
  const auto area = bottle(k).entity().get<engine::BoxArea>();
  return board()._camera->world_to_screen(area->bounds().center);
}

void BoardSession::tap_bottle(int k) { h_->tap(screen_of(k)); }

void BoardSession::pour(int from, int to) {
  // The frames between the taps let the lift get under way; 12 frames are 0.2 s at the default
  // frame length and longer with a larger one.
  tap_bottle(from);
  h_->frames(12);
  tap_bottle(to);
  settle();
}

void BoardSession::settle() { h_->seconds(1.5f); }

Units BoardSession::units() {
  Units all;
  for (const auto& holder : board().Holders()) all.push_back(units_of(*holder));
  return all;
}

engine::HeadlessAudio& BoardSession::audio() {
  // The cast to a reference throws std::bad_cast if the world runs another audio backend.
  return dynamic_cast<engine::HeadlessAudio&>(engine::AudioBackend::of(h_->world()));
}

std::vector<std::string> BoardSession::one_shots() {
  std::vector<std::string> names;
  for (const auto& r : audio().record())
    if (r.action == engine::AudioAction::PlayOnce) names.push_back(r.clip);
  return names;
}

std::vector<int> units_of(const Bottle_Holder& bottle) {
  std::vector<int> units;
  for (const auto& liquid : bottle.Liquids()) {
    // A band of id 3 and value 2 adds 3, 3. A value of 2.5 fails the test but still adds two
    // units, as the cast cuts off the fraction.
    const float v = liquid->_Value();
    EXPECT_EQ(v, std::floor(v)) << "a band is " << v << " units high";
    for (int k = 0; k < static_cast<int>(v); ++k) units.push_back(liquid->GId());
  }
  return units;
}

}  // namespace board_test
