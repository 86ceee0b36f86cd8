#pragma once
#include <vector>

#include "newscrepts/GameMode.h"
#include "newscrepts/Show_Hid.h"
#include "newscrepts/TileUI.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/UiRect.h"
#include "platform/UiScrollView.h"

// The level panel: a grid of the chosen mode's levels. Only the rows in view, and a spare row
// either side, have tiles: as the grid scrolls the tiles move along the levels and take the
// name "LevelTile<n>" of the level they show, so a file of any length costs what a screenful
// does. Tiles are made as they are first needed and reused by every later filling; none is
// ever destroyed.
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

  // The tiles made so far; those in use show consecutive levels, the rest are hidden.
  const std::vector<engine::Ref<TileUI>>& Tiles() const { return _tiles; }

 protected:
  void on_frame() override;

 private:
  engine::Ref<TileUI> MakeTile(int index);
  void LevelTileUIOnClicked(TileUI& tileui1);
  engine::Ref<engine::UiScrollView> View() const;
  // Lands the player on the level they are up to: scrolls the view around the grid so that
  // the row of tile `index` is in sight near its top (to the very top for -1).
  void ScrollToTile(int index);
  // Gives the levels around the view their tiles; does nothing while they have them.
  void ShowRowsInView();

  std::vector<engine::Ref<TileUI>> _tiles;
  // What every level of the mode shows, built into a tile or not.
  std::vector<TileUI::ViewModel> records_;
  std::vector<engine::Subscription> clicks_;
  ::GameMode _gameMode = ::GameMode::Easy;
  // The level index of the first tile in use and how many are, at the last binding; -1
  // until the grid is filled.
  int firstShown_ = -1;
  int shownCount_ = 0;
};
