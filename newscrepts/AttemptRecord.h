#pragma once
#include <cstdint>
#include <optional>

#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "newscrepts/ParSearch.h"
#include "newscrepts/WinRecord.h"

// One attempt at a level, from the scene that starts it to its win: the pours that stand
// (an undo takes one back), the aids taken, and the par the win is scored against. A restart
// loads the scene afresh, and with it a new attempt.
class AttemptRecord {
 public:
  // Starts the attempt at `level` of `mode`, with bottles holding `capacity` units. A level
  // without a par in its file has its fewest pours searched for meanwhile.
  void Begin(GameMode mode, const Level& level, int capacity);
  void Poured() { ++moves_; }
  void Undone() {
    if (moves_ > 0) --moves_;
  }
  void ExtraBottlePlaced() { extraBottle_ = true; }
  // A board taken up again stands on the pours of its kept undo history.
  void Resumed(std::int32_t standing) { moves_ = standing; }
  // A hint was shown on this attempt; the hint sets it.
  void HintTaken() { hint_ = true; }

  std::int32_t Moves() const { return moves_; }
  bool Aided() const { return hint_ || extraBottle_; }
  // The par the level file gives, which the display shows.
  std::optional<std::int32_t> StoredPar() const { return storedPar_; }
  // What the win is scored against: the stored par, else the searched fewest pours (waiting
  // for the search when a quick win beats it); empty when neither is known.
  std::optional<std::int32_t> ScoringPar();
  // Scores the won attempt and records it with the level's progress; then Result() has it.
  void RecordWin();
  const std::optional<WinRecord>& Result() const { return result_; }

 private:
  GameMode mode_ = GameMode::Easy;
  std::int32_t no_ = 0;
  std::int32_t moves_ = 0;
  bool hint_ = false;
  bool extraBottle_ = false;
  std::optional<std::int32_t> storedPar_;
  ParSearch search_;
  std::optional<WinRecord> result_;
};
