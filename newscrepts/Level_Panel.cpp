#include "newscrepts/Level_Panel.h"

#include <algorithm>
#include <string>

#include "newscrepts/GameManager.h"
#include "newscrepts/LoadGameData.h"
#include "newscrepts/Res_Manager.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/UiGridLayout.h"
#include "platform/UiScrollView.h"
#include "platform/World.h"

void Level_Panel::GameMode(::GameMode m) {
  _gameMode = m;
  // A copy: the catalogue's list must not be walked while tiles are being made.
  const std::vector<Level> levels = Res_Manager::GetLevels(m);
  // Read once: it cannot change while the grid is being filled.
  const std::int32_t p = Res_Manager::GetCompletedLevel(m);
  int first_open = -1;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i >= _tiles.size()) {
      const engine::Ref<TileUI> made = MakeTile(static_cast<int>(i));
      if (!made) return;
      _tiles.push_back(made);
    }
    TileUI::ViewModel v;
    v.Level = levels[i];
    v.Locked = p + 1 < levels[i].no;
    v.Completed = p >= levels[i].no;
    if (first_open < 0 && !v.Locked && !v.Completed) first_open = static_cast<int>(i);
    if (_tiles[i]) {
      _tiles[i]->entity().set_active(true);
      _tiles[i]->MViewModel(v);
    }
  }
  // A surplus tile still shows a level of the mode chosen before; a tap on it would start
  // that level under this mode.
  for (std::size_t i = levels.size(); i < _tiles.size(); ++i)
    if (_tiles[i]) _tiles[i]->entity().set_active(false);
  ScrollToTile(first_open);
}

engine::Ref<TileUI> Level_Panel::MakeTile(int index) {
  if (!_content || !_levelTileUIPrefab) {
    engine::Log::error("Level_Panel has no tile template or grid to put the levels in");
    return {};
  }
  const engine::Ref<engine::Entity> copy =
      world().spawn(_levelTileUIPrefab, _content->entity().transform());
  const engine::Ref<TileUI> tile = copy ? copy->get<TileUI>() : engine::Ref<TileUI>();
  if (!tile) {
    engine::Log::error("The level tile template \"" + _levelTileUIPrefab.name +
                       "\" has no TileUI at its root");
    if (copy) world().destroy(*copy);
    return {};
  }
  copy->set_name("LevelTile" + std::to_string(index + 1));
  // The panel outlives none of its tiles (they are its children), so `this` stays valid.
  clicks_.push_back(tile->Clicked.subscribe([this](TileUI& t) { LevelTileUIOnClicked(t); }));
  return tile;
}

void Level_Panel::LevelTileUIOnClicked(TileUI& tileui1) {
  const TileUI::ViewModel v = tileui1.MViewModel();
  if (v.Locked) return;
  LoadGameData data;
  data.GameMode = _gameMode;
  data.Level = v.Level;
  GameManager::LoadGame(data, true, 2);
}

void Level_Panel::ScrollToTile(int index) {
  if (!_content) return;
  engine::Transform* parent = _content->entity().transform().parent();
  const engine::Ref<engine::UiScrollView> view =
      parent ? parent->entity().get<engine::UiScrollView>() : engine::Ref<engine::UiScrollView>();
  const engine::Ref<engine::UiGridLayout> grid = _content->entity().get<engine::UiGridLayout>();
  if (!view) return;
  if (index < 0 || !grid) {
    view->set_scroll(0);
    return;
  }
  // One row of finished levels stays in sight above it. The layout pulls an amount past the
  // end of the content back at the next frame.
  const int row = index / std::max(1, grid->columns);
  view->set_scroll(static_cast<float>(std::max(0, row - 1)) * (grid->cell.y + grid->spacing.y));
}
