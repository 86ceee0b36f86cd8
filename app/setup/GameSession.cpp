#include "app/setup/GameSession.h"

#include <chrono>
#include <optional>
#include <vector>

#include "advertising/AdScriptCommands.h"
#include "app/setup/ObjectScriptCommands.h"
#include "components/scripts/BoardScriptCommands.h"
#include "components/scripts/HudScriptCommands.h"
#include "components/scripts/SettingScriptCommands.h"
#include "content/art/ArtCatalogue.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/cache/CacheFile.h"
#include "engine/cache/PictureCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl_audio/SdlAudio.h"
#include "engine/sdl_audio/SdlUrlOpener.h"
#include "engine/store/PlayerStore.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/Res_Manager.h"
#include "platform/KeyValueStore.h"
#include "platform/Random.h"
#include "platform/TextureCatalogue.h"
#include "platform/UiSystem.h"
#include "settings/BuildSettings.h"

namespace app {
namespace {

std::vector<engine::PictureCache::Picture> paint_art() {
  std::vector<engine::PictureCache::Picture> pictures;
  for (const auto& entry : content::art_catalogue()) {
    content::SpriteArt art = entry.make();
    pictures.push_back({entry.name,
                        std::move(art.image),
                        {art.pivot_x, art.pivot_y},
                        art.pixels_per_unit,
                        art.slice});
  }
  return pictures;
}

// What the cache holds must be the catalogue itself, name for name, or it is painted anew.
template <typename Picture>
bool matches_catalogue(const std::vector<Picture>& pictures) {
  const auto& catalogue = content::art_catalogue();
  if (pictures.size() != catalogue.size()) return false;
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i].name != catalogue[i].name) return false;
  return true;
}

// Every sprite goes into the catalogue up front: widgets name textures directly. Painting
// them all costs far more than reading back what an earlier run of the same program painted,
// and that is read only for what is drawn.
void register_art() {
  const std::string key = engine::CacheFile::program_key();
  const auto file = engine::CacheFile::file_for_this_program("art.cache");
  if (file)
    if (auto cached = engine::PictureCache::index(*file, key);
        cached && matches_catalogue(*cached)) {
      for (auto& p : *cached)
        engine::TextureCatalogue::add_unpainted(p.name, p.width, p.height, std::move(p.pixels),
                                                p.pivot, p.pixels_per_unit, p.slice);
      return;
    }
  auto pictures = paint_art();
  // A cache that cannot be written only costs the next start the painting again.
  if (file) engine::PictureCache::save(*file, key, pictures);
  for (auto& p : pictures) {
    engine::TextureCatalogue::add(p.name, std::move(p.image), p.pivot, p.pixels_per_unit, p.slice);
    // Painting is deterministic, so the window's texture may be the only copy kept.
    engine::TextureCatalogue::can_remake(p.name,
                                         [name = p.name] { return content::make_art(name).image; });
  }
}

bool any_level_completed() {
  for (const GameMode mode : {GameMode::Easy, GameMode::Normal, GameMode::Hard})
    if (Res_Manager::GetCompletedLevel(mode) > 0) return true;
  return false;
}

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameSession::GameSession(const Options& options) : options_(options) {
  engine::Random::seed(options_.seed.value_or(clock_seed()));
  engine::KeyValueStore::install(engine::open_player_store(options_.data_dir));
  if (options_.levels_dir) content::set_levels_folder(*options_.levels_dir);
  world_ = std::make_unique<engine::World>();
  add_systems();
  add_scenes();
}

GameSession::~GameSession() {
  world_.reset();
  engine::KeyValueStore::current().checkpoint();
}

void GameSession::add_systems() {
  world_->add_system(std::make_unique<engine::UiSystem>());
  // The settings are checked before anything asks for an ad; bad ones turn ads off.
  if (options_.levels_dir)
    BuildSettings::use(BuildSettings::load(*options_.levels_dir / "settings.json"));
  else
    BuildSettings::current();
  auto& network = world_->add_system(std::make_unique<engine::SimulatedAdNetwork>(
      *world_,
      engine::SimulatedAdNetwork::Settings{
          options_.ads.fill, options_.ads.latency, options_.ads.showfail,
          options_.seed.value_or(clock_seed()),
          options_.ads.cap.value_or(BuildSettings::current().interstitial_cap_seconds())}));
  // No full-screen ad before the player has won a level once, here or in an earlier
  // session: a first impression that is an advertisement loses more players than it earns.
  auto finished = std::make_shared<bool>(any_level_completed());
  first_win_ = Level_Manager::LevelCom.subscribe([finished] { *finished = true; });
  network.hold_interstitials_until([finished] { return *finished; });
}

void GameSession::use_desktop_services() {
  world_->add_system(std::make_unique<engine::SdlAudio>(options_.mute));
  world_->add_system(std::make_unique<engine::SdlUrlOpener>());
}

void GameSession::add_scenes() {
  world_->add_scene("Splash", content::build_splash_scene);
  world_->add_scene("MainMenu", content::build_main_menu_scene);
  world_->add_scene("Main", content::build_main_scene);
}

void GameSession::start() {
  // Painted only now, so a window can show itself first.
  register_art();
  world_->start();
  // After the first scene, so that the music switch finds the music it switches.
  for (const auto& [name, value] : options_.settings)
    if (const std::string why = PlayerSettings::Set(name, value); !why.empty())
      engine::Log::error("--setting " + name + "=" + value + ": " + why);
  if (!options_.play) return;
  // The splash asks for the menu in its first frame; the level goes in after it, so the
  // designer lands on the board with every manager in place.
  world_->step(0);
  const GameMode mode = options_.play->mode == "Hard"     ? GameMode::Hard
                        : options_.play->mode == "Normal" ? GameMode::Normal
                                                          : GameMode::Easy;
  LoadGameData data;
  data.GameMode = mode;
  data.Level = Res_Manager::GetLevel(mode, options_.play->level);
  if (data.Level.no == 0) {
    engine::Log::error(options_.play->mode + " has no level " +
                       std::to_string(options_.play->level) + "; starting at the menu");
    return;
  }
  GameManager::LoadGame(data, false, 0);
}

void GameSession::add_script_commands(engine::ScriptGrammar& grammar, engine::HeadlessApp& app) {
  add_object_commands(grammar, app);
  components::add_board_commands(grammar, [&app](int n) { app.step_frames(n); });
  define_ad_commands(grammar, [&app](int n) { app.step_frames(n); });
  components::add_hud_commands(grammar);
  components::add_setting_commands(grammar, [&app](int n) { app.step_frames(n); });
}

}  // namespace app
