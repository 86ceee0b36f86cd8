#include "newscrepts/GameMode.h"

std::string GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Easy: return "Easy";
    case GameMode::Normal: return "Normal";
    case GameMode::Hard: return "Hard";
  }
  return std::to_string(static_cast<std::int32_t>(mode));
}
