#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "advertising/Ads_Manager.h"
#include "content/panels/SharedPanels.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "newscrepts/Level_Panel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/RewardDelivery.h"
#include "newscrepts/SoundManager.h"
#include "newscrepts/TileUI.h"
#include "platform/AudioSource.h"
#include "platform/Entity.h"
#include "platform/UiSystem.h"
#include "platform/World.h"
#include "settings/BuildSettings.h"
#include "tests/advertising/AdFixture.h"
#include "tests/support/Harness.h"
#include "tools/LevelWriter.h"

namespace menu_test {

// `count` small playable levels numbered from 1, as a level file.
inline std::string level_file(int count) {
  const rules::LevelMap level{{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}};
  return tools::LevelWriter::to_json(
      std::vector<rules::LevelMap>(static_cast<std::size_t>(count), level), {});
}

// The screens the menu is checked at: a phone in portrait at two densities, and a landscape
// window.
inline const std::pair<int, int> kScreenShapes[] = {{540, 960}, {1080, 1920}, {1280, 720}};
inline std::string shape_name(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

// The menu as the game builds it, over a catalogue read from level files of the test's own
// (an empty text is a missing file), with the interface and the simulated ad network
// running. The test's splash scene holds only the catalogue, the ad controller and the music
// holder; "Main" is empty.
class MenuSession : public ::testing::Test {
 protected:
  MenuSession() {
    BuildSettings::use(BuildSettings::read(ads_test::good_settings().dump(), "settings.json"));
  }
  ~MenuSession() override { BuildSettings::use(BuildSettings()); }

  void start(const std::string& easy, const std::string& normal, const std::string& hard) {
    write("Easy.json", easy);
    write("Normal.json", normal);
    write("Hard.json", hard);
    const std::filesystem::path dir = h.temp_dir();
    h.add_scene("Splash", [dir](engine::World& w) {
      w.create("Res_Manager").add<Res_Manager>(LevelFileLoader(4, 12))._modeLvlAssets =
          content::read_level_files(dir);
      w.create("Ads_Manager").add<Ads_Manager>();
      RewardDelivery::Connect();
      content::build_shared_panels(w);
      // The music holder, with a second of silence on a loop for its music.
      engine::Entity& holder = w.create("SoundManager");
      auto& music = holder.add<SoundManager>();
      auto& source = holder.add<engine::AudioSource>(engine::AudioClip(
          "music", engine::SoundSamples{8000, 1, std::vector<std::int16_t>(8000)}));
      source.set_loop(true);
      source.set_play_on_enable(true);
      music.music = engine::make_ref(source);
    });
    h.add_scene("MainMenu", content::build_main_menu_scene);
    h.add_scene("Main", [](engine::World&) {});
    h.start();
    h.load("MainMenu");
  }

  engine::World& world() { return h.world(); }
  // Any live entity of that name, shown or not.
  engine::Entity& named(const std::string& name) {
    const engine::Ref<engine::Entity> e = world().find_any(name);
    if (!e) throw std::runtime_error("no entity named " + name);
    return *e;
  }
  // Clicks as the player would, then lets a frame pass; false when nothing there takes the
  // click.
  bool click(const std::string& name) {
    const bool taken = ui.click(named(name));
    h.frames(1);
    return taken;
  }
  // Long enough for any panel to finish showing or hiding.
  void settle() { h.seconds(1.0f); }
  Level_Panel& levels() { return *MainMenu::UI_Manager::Instance()->levelsPanel1; }
  TileUI& tile(int number) { return *named("LevelTile" + std::to_string(number)).get<TileUI>(); }
  // How often the game has asked the ad network for `request`.
  int asked(const std::string& request) const {
    int n = 0;
    for (const auto& r : net.requests()) n += r == request;
    return n;
  }

  testing_support::Harness h;
  engine::UiSystem& ui = world().add_system(std::make_unique<engine::UiSystem>());
  engine::SimulatedAdNetwork& net = world().add_system(std::make_unique<engine::SimulatedAdNetwork>(
      world(), engine::SimulatedAdNetwork::Settings{1.0, 0.0, 0.0, 7}));

 private:
  void write(const std::string& file, const std::string& text) {
    if (!text.empty()) std::ofstream(h.temp_dir() / file, std::ios::binary) << text;
  }
};

}  // namespace menu_test
