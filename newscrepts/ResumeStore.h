#pragma once
#include <optional>
#include <string>

#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "newscrepts/SavedBoard.h"

class Level_Manager;

// Keeps the board of the level last played in each mode, so a level left part-way (the
// window closed, the menu, a crash) can be taken up again. One record per mode under
// "decant.resume.<mode>": a player who tries a Hard level keeps their half-done Easy one.
class ResumeStore {
 public:
  // The store key of the mode's saved board.
  static std::string KeyOf(GameMode mode);

  // Saves `board` as it stands, or forgets the mode's board when nothing on it is left to
  // take back. Does nothing while a pour runs (its end saves) or once the level is over.
  static void Save(const Level_Manager& board);
  // Forgets the mode's saved board when it is one of level `level`; another level's stays.
  static void Forget(GameMode mode, std::int32_t level);
  // Forgets the boards of every mode: a player who resets their progress starts clean.
  static void ForgetAll();
  // The saved board of `level` of `mode`, when one fits it. A saved board of this level that
  // no longer fits, or a damaged record, is dropped with one warning; a board of another
  // level of the mode stays for when that level is played again.
  static std::optional<SavedBoard> Find(GameMode mode, const Level& level, int capacity);
  // Puts `saved`, which Find returned for this board's level, back on `board`.
  static void Resume(Level_Manager& board, const SavedBoard& saved);
};
