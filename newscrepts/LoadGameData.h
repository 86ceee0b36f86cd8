#pragma once
#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"

// The mode and level that the next game scene plays, handed over from the menu.
struct LoadGameData {
  // The members carry their types' names, so the types are named from the global scope.
  ::GameMode GameMode = ::GameMode::Easy;
  ::Level Level;
};
