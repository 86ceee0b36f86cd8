#include "newscrepts/Res_Manager.h"

#include <algorithm>

#include "newscrepts/BestResults.h"
#include "newscrepts/ContinuePoint.h"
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
    const auto mode = static_cast<GameMode>(i);
    const LevelFileResult result = levelCheck_.Load(asset.name(), asset.text());
    for (const std::string& line : result.errors) engine::Log::error(line);
    if (result.unreadable) {
      // Text that is not JSON ends the loading, as a file that cannot be read does: the
      // modes before it keep their levels, the rest have none.
      engine::Log::error("Level loading stopped at " + asset.name() + "; no levels for " +
                         ModesFrom(i, modes));
      return;
    }
    if (!result.ok()) {
      // A level that fails its check refuses its own mode only: each file still sits at its
      // mode's position, so the later files are read as usual.
      engine::Log::error("Refused " + asset.name() + "; " + GameModeName(mode) +
                         " has no levels, the other modes are not affected");
      continue;
    }
    _modeAndLevels.emplace(mode, std::vector<Level>(result.group.begin(), result.group.end()));
  }
  // Fewer files than modes: the reading stopped at a file that could not be read, and what
  // came after it was never looked at, present or not.
  if (_modeLvlAssets.size() < modes) {
    const auto first = static_cast<GameMode>(_modeLvlAssets.size());
    engine::Log::error("Level loading stopped at " + LevelFileLoader::FileNameOf(first) +
                       "; no levels for " + ModesFrom(_modeLvlAssets.size(), modes));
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
    engine::Log::error(
        "There is no level catalogue yet; a Res_Manager must be created in the "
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
  if (progress > 0) return progress;
  // Only a damaged or edited store gets past here with a key. Read as a fresh start, the mode
  // stays playable and the next win repairs the value; left as it is, every level would be
  // locked and no win could ever be recorded. A stored 0 reads as 0 with either fallback;
  // a value of another type reads as the fallback itself.
  std::string problem;
  if (progress < 0) {
    problem = "holds " + std::to_string(progress) + ", below 0";
  } else if (Ppref_Manager::HasKey(key) && Ppref_Manager::GetInt(key, 1) == 1) {
    problem = "holds " + Excerpt(Ppref_Manager::GetString(key, "")) + ", not a whole number";
  }
  if (!problem.empty())
    ReportOnce(m, key + " " + problem + "; it reads as 0 until the next level is won");
  return 0;
}

std::string Res_Manager::Excerpt(const std::string& text) {
  // A store edited by hand may hold anything; a line quotes only the start of it.
  constexpr std::size_t kLongest = 24;
  if (text.size() <= kLongest) return "\"" + text + "\"";
  return "\"" + text.substr(0, kLongest) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

void Res_Manager::ReportOnce(GameMode m, const std::string& line) {
  // The grid reads the progress for every tile it fills; one line a run says it all.
  const engine::Ref<Res_Manager> catalogue = Instance();
  if (catalogue && !catalogue->reportedProgress_.insert(m).second) return;
  engine::Log::error(line);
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
  engine::KeyValueStore& store = engine::KeyValueStore::current();
  // One group, so a reset cut short never leaves best results behind for levels that read as
  // never won. The settings and the coins are the player's, not progress, and stay.
  store.write_together([&] {
    for (const GameMode mode : AllGameModes) {
      // Levels open in order, so only levels up to the progress can have been won.
      const std::int32_t won = GetCompletedLevel(mode);
      store.delete_key(ProgressKey(mode));
      for (std::int32_t no = 1; no <= won; ++no) {
        store.delete_key(BestResults::MovesKey(mode, no));
        store.delete_key(BestResults::StarsKey(mode, no));
      }
    }
    store.delete_key(ContinuePoint::kKey);
  });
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
