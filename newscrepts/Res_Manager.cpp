#include "newscrepts/Res_Manager.h"

#include <algorithm>

#include "newscrepts/Ppref_Manager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace {

// "Normal, Hard": the modes from position `first` on, up to the last one there should be.
std::string ModesFrom(std::size_t first, std::size_t count) {
  std::string names;
  for (std::size_t i = first; i < count; ++i) {
    if (!names.empty()) names += ", ";
    names += GameModeName(static_cast<GameMode>(i));
  }
  return names;
}

}  // namespace

void Res_Manager::OnInit() {
  Singleton<Res_Manager>::OnInit();
  InitLevels();
}

void Res_Manager::InitLevels() {
  const std::size_t modes = std::max(_modeLvlAssets.size(), AllGameModes.size());
  for (std::size_t i = 0; i < _modeLvlAssets.size(); ++i) {
    const engine::TextAsset& asset = _modeLvlAssets[i];
    const LevelFileResult result = levelCheck_.Load(asset.name(), asset.text());
    if (!result.ok()) {
      // A bad file ends the loading: the modes before it keep their levels, the rest have
      // none, so no level that failed the check can reach the board.
      for (const std::string& line : result.errors) engine::Log::error(line);
      engine::Log::error("Level loading stopped at " + asset.name() + "; no levels for " +
                         ModesFrom(i, modes));
      return;
    }
    _modeAndLevels.emplace(static_cast<GameMode>(i),
                           std::vector<Level>(result.group.begin(), result.group.end()));
  }
  for (std::size_t i = _modeLvlAssets.size(); i < modes; ++i) {
    const auto mode = static_cast<GameMode>(i);
    engine::Log::error(GameModeName(mode) + " has no level file; expected " +
                       LevelFileLoader::FileNameOf(mode));
  }
}

std::string Res_Manager::ProgressKey(GameMode m) { return GameModeName(m) + "_Level_Complete"; }

const std::vector<Level>* Res_Manager::Find(GameMode m) {
  const engine::Ref<Res_Manager> catalogue = Instance();
  if (!catalogue) return nullptr;
  const auto entry = catalogue->_modeAndLevels.find(m);
  return entry == catalogue->_modeAndLevels.end() ? nullptr : &entry->second;
}

const std::vector<Level>* Res_Manager::LevelsOf(GameMode m) {
  const std::vector<Level>* levels = Find(m);
  if (levels) return levels;
  if (!Instance()) {
    engine::Log::error("There is no level catalogue yet; a Res_Manager must be created in the "
                       "first scene");
  } else {
    engine::Log::error(GameModeName(m) + " has no levels: its level file was missing or " +
                       "refused at start-up; ask Res_Manager::ModeAvailable before offering it");
  }
  return nullptr;
}

const std::vector<Level>& Res_Manager::GetLevels(GameMode m) {
  static const std::vector<Level> none;
  const std::vector<Level>* levels = LevelsOf(m);
  return levels ? *levels : none;
}

Level Res_Manager::GetLevel(GameMode mode, std::int32_t no) { return LevelAt(mode, no); }

Level Res_Manager::GetLevel(GameMode m) {
  // Wide, so that a stored progress at the top of the integer range cannot overflow.
  return LevelAt(m, std::int64_t{GetCompletedLevel(m)} + 1);
}

Level Res_Manager::LevelAt(GameMode mode, std::int64_t no) {
  const std::vector<Level>* levels = LevelsOf(mode);
  if (!levels || no < 1 || no > static_cast<std::int64_t>(levels->size())) return Level();
  return (*levels)[static_cast<std::size_t>(no - 1)];
}

std::int32_t Res_Manager::GetCompletedLevel(GameMode m) {
  const std::string key = ProgressKey(m);
  const std::int32_t progress = Ppref_Manager::GetInt(key, 0);
  if (progress < 0) {
    // Only a damaged or edited store holds this. Read as a fresh start, the mode stays
    // playable and the next win repairs the value; left as it is, every level would be
    // locked and no win could ever be recorded.
    engine::Log::error(key + " holds " + std::to_string(progress) +
                       ", below 0; it reads as 0 until the next level is won");
    return 0;
  }
  return progress;
}

bool Res_Manager::IsLevelLocked(GameMode mode, std::int32_t no) {
  return std::int64_t{GetCompletedLevel(mode)} + 1 < no;
}

bool Res_Manager::H_Level(GameMode m, std::int32_t lvl) {
  const std::vector<Level>* levels = LevelsOf(m);
  return levels && static_cast<std::int64_t>(levels->size()) >= lvl;
}

void Res_Manager::CompleteLevel(GameMode m, std::int32_t lvl) {
  const Level current = GetLevel(m);
  if (current.no == 0) return;
  if (lvl >= current.no) Ppref_Manager::SetInt(ProgressKey(m), lvl);
}

void Res_Manager::ResetProgress() {
  for (const GameMode mode : AllGameModes)
    engine::KeyValueStore::current().delete_key(ProgressKey(mode));
}

std::int32_t Res_Manager::Coins() { return Ppref_Manager::GetInt("Coins", 0); }

void Res_Manager::Coins(std::int32_t v) {
  Ppref_Manager::SetInt("Coins", v);
  if (CoinsChanged.has_subscribers()) CoinsChanged.raise(v);
}

bool Res_Manager::ModeAvailable(GameMode m) {
  const std::vector<Level>* levels = Find(m);
  return levels && !levels->empty();
}
