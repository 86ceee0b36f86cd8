#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "newscrepts/LevelFileLoader.h"
#include "newscrepts/Singleton.h"
#include "platform/Event.h"
#include "platform/TextAsset.h"

// The levels of every mode, loaded once at start-up, and the player's progress, which lives
// only in the store and is read afresh by every query.
//
// A mode whose level file was missing or refused has no levels: its queries log why and
// answer empty, and ModeAvailable tells the menu beforehand.
class Res_Manager : public Singleton<Res_Manager> {
 public:
  // Raised with the new balance on every write of Coins, also when it did not change.
  static inline engine::Event<std::int32_t> CoinsChanged;

  // `levelCheck` knows what the board can hold and draw: the units of a bottle and the
  // number of colours; every level is checked against it at load.
  explicit Res_Manager(LevelFileLoader levelCheck) : levelCheck_(levelCheck) {}

  // The level files in mode order: Easy, Normal, Hard. The position decides the mode, not
  // the file's name. Set before the entity wakes.
  std::vector<engine::TextAsset> _modeLvlAssets;

  // The mode's levels in play order; valid while the catalogue lives, for reading only.
  static const std::vector<Level>& GetLevels(GameMode m);
  // Level `no` (1-based) of the mode, or the empty level when there is none.
  static Level GetLevel(GameMode mode, std::int32_t no);
  // The player's current level of the mode; the empty level once every level is complete.
  static Level GetLevel(GameMode m);
  // The highest completed level of the mode, 0 when none.
  static std::int32_t GetCompletedLevel(GameMode m);
  static bool IsLevelLocked(GameMode mode, std::int32_t no);
  // Whether the mode has at least `lvl` levels.
  static bool H_Level(GameMode m, std::int32_t lvl);
  // Records a won level; progress never goes down.
  static void CompleteLevel(GameMode m, std::int32_t lvl);
  // Forgets the completed levels of every mode, as on a fresh install.
  static void ResetProgress();
  static std::int32_t Coins();
  static void Coins(std::int32_t v);
  // Whether the mode has any level to play; false when its file was missing, refused at
  // start-up or empty. Logs nothing, so the menu can ask before it offers the mode.
  static bool ModeAvailable(GameMode m);

 protected:
  void OnInit() override;

 private:
  void InitLevels();
  static std::string ProgressKey(GameMode m);
  // `text` quoted, cut short when long.
  static std::string Excerpt(const std::string& text);
  // Logs `line` about the stored progress of `m`, once while the catalogue lives.
  static void ReportOnce(GameMode m, const std::string& line);
  static Level LevelAt(GameMode mode, std::int64_t no);
  // The mode's levels, or null when there is no catalogue or no entry for the mode.
  static const std::vector<Level>* Find(GameMode m);
  // As Find, and says in the log why a mode has no entry.
  static const std::vector<Level>* LevelsOf(GameMode m);

  LevelFileLoader levelCheck_;
  std::map<GameMode, std::vector<Level>> _modeAndLevels;
  std::set<GameMode> reportedProgress_;
};
