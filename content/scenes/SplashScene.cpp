#include "content/scenes/SplashScene.h"

#include "advertising/Ads_Manager.h"
#include "components/scenes/ClipArrival.h"
#include "content/Palette.h"
#include "content/panels/SharedPanels.h"
#include "content/scenes/BoardLook.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Main_Splash.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/RewardDelivery.h"
#include "newscrepts/SoundManager.h"
#include "platform/AssetError.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"

namespace content {

using components::ClipArrival;

namespace {

std::filesystem::path& folder() {
  static std::filesystem::path dir = DECANT_LEVELS_DIR;
  return dir;
}

void add_level_catalogue(engine::World& world) {
  auto& catalogue = world.create("Res_Manager")
                        .add<Res_Manager>(LevelFileLoader(BoardLook::kCapacity, Palette::Count()));
  catalogue._modeLvlAssets = read_level_files(levels_folder());
}

void add_music(engine::World& world) {
  engine::Entity& holder = world.create("SoundManager");
  // The holder wakes before its source, so a second holder silences the source before it
  // could start a second copy of the music.
  auto& manager = holder.add<SoundManager>();
  // The music takes longest to synthesise, so it arrives a few frames after the menu.
  auto& source = holder.add<engine::AudioSource>();
  holder.add<ClipArrival>(clip_in_background("music"));
  source.set_loop(true);
  source.set_volume(0.6f);
  source.set_play_on_enable(true);
  manager.music = engine::make_ref(source);
}

}  // namespace

const std::filesystem::path& levels_folder() { return folder(); }

void set_levels_folder(std::filesystem::path dir) { folder() = std::move(dir); }

std::vector<engine::TextAsset> read_level_files(const std::filesystem::path& dir) {
  std::vector<engine::TextAsset> files;
  for (const GameMode mode : AllGameModes) {
    try {
      files.push_back(engine::TextAsset::from_file(dir / (GameModeName(mode) + ".json")));
    } catch (const engine::AssetError& e) {
      engine::Log::error(e.what());
      break;
    }
  }
  return files;
}

void build_splash_scene(engine::World& world) {
  add_level_catalogue(world);
  world.create("GameManager").add<GameManager>();
  // The shared pop-up and pause panels, before the menu asks for them.
  build_shared_panels(world);
  world.create("Audio_Manager").add<Audio_Manager>();
  add_music(world);
  // The ad controller must exist before the menu asks for ads.
  world.create("Ads_Manager").add<Ads_Manager>();
  RewardDelivery::Connect();
  world.create("Splash").add<Main_Splash>();
}

}  // namespace content
