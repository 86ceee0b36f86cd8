#pragma once
#include <optional>
#include <string>

#include "newscrepts/GameMode.h"
#include "newscrepts/LoadGameData.h"

// Where the front screen's Continue leads: the current level of the mode played last, kept
// by name under "Last_Played_Mode", a key of our own.
class ContinuePoint {
 public:
  ContinuePoint() = delete;

  static constexpr const char* kKey = "Last_Played_Mode";

  // Remembers `mode` as the one played last.
  static void Played(GameMode mode);
  // The first level not yet completed of the mode played last; when that mode is complete,
  // of the next mode after it that is not. Empty on a fresh install, when every mode is
  // complete, and when the stored mode is not one of ours (reported once).
  static std::optional<LoadGameData> Target();
};
