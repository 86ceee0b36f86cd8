#pragma once
#include <vector>

#include "newscrepts/GameMode.h"
#include "newscrepts/Show_Hid.h"
#include "newscrepts/TileUI.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/UiRect.h"

// The level panel: a grid of one tile per level of the chosen mode. Tiles are made as they
// are first needed and reused by every later filling; none is ever destroyed.
class Level_Panel : public Show_Hid {
 public:
  // Copied for each new tile; its root carries the TileUI.
  engine::Template _levelTileUIPrefab;
  // The grid the tiles are added to, last child first to last.
  engine::Ref<engine::UiRect> _content;

  ::GameMode GameMode() const { return _gameMode; }
  // Fills the grid with the mode's levels and the player's progress. Tiles beyond the mode's
  // count are hidden, so no tile of an earlier mode can be seen or tapped.
  void GameMode(::GameMode m);

  // The tiles made so far, in level order.
  const std::vector<engine::Ref<TileUI>>& Tiles() const { return _tiles; }

 private:
  engine::Ref<TileUI> MakeTile(int index);
  void LevelTileUIOnClicked(TileUI& tileui1);
  // Lands the player on the level they are up to: scrolls the view around the grid so that
  // the row of tile `index` is in sight near its top (to the very top for -1).
  void ScrollToTile(int index);

  std::vector<engine::Ref<TileUI>> _tiles;
  std::vector<engine::Subscription> clicks_;
  ::GameMode _gameMode = ::GameMode::Easy;
};
