#include "newscrepts/Level_Panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "newscrepts/BestResults.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/LoadGameData.h"
#include "newscrepts/Res_Manager.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/UiGridLayout.h"
#include "platform/World.h"

namespace {

// Rows to build before the view has been measured: more than the tallest view holds.
constexpr int kRowsBeforeLayout = 10;
// Beyond the rows the view cuts: one spare row above and one below, so a scroll of less than
// a row between two bindings never shows an empty cell.
constexpr int kSpareRows = 3;

}  // namespace

void Level_Panel::GameMode(::GameMode m) {
  _gameMode = m;
  const std::vector<Level>& levels = Res_Manager::GetLevels(m);
  // Read once: it cannot change while the grid is being filled.
  const std::int32_t p = Res_Manager::GetCompletedLevel(m);
  records_.clear();
  records_.reserve(levels.size());
  int first_open = -1;
  for (const Level& level : levels) {
    TileUI::ViewModel v;
    v.Level = level;
    v.Locked = p + 1 < level.no;
    v.Completed = p >= level.no;
    if (first_open < 0 && !v.Locked && !v.Completed) first_open = static_cast<int>(records_.size());
    records_.push_back(v);
  }
  ScrollToTile(first_open);
  firstShown_ = -1;
  ShowRowsInView();
}

void Level_Panel::on_frame() {
  if (firstShown_ >= 0) ShowRowsInView();
}

void Level_Panel::ShowRowsInView() {
  const int count = static_cast<int>(records_.size());
  int first = 0;
  int shown = count;
  const engine::Ref<engine::UiGridLayout> grid =
      _content ? _content->entity().get<engine::UiGridLayout>()
               : engine::Ref<engine::UiGridLayout>();
  if (grid) {
    const int columns = std::max(1, grid->columns);
    const float step = grid->cell.y + grid->spacing.y;
    const engine::Ref<engine::UiScrollView> view = View();
    const int rows = view && view->height() > 0
                         ? static_cast<int>(std::ceil(view->height() / step)) + kSpareRows
                         : kRowsBeforeLayout;
    const int total_rows = (count + columns - 1) / columns;
    const float scroll = view ? view->scroll() : 0;
    const int first_row = std::clamp(static_cast<int>((scroll - grid->padding) / step) - 1, 0,
                                     std::max(0, total_rows - rows));
    first = first_row * columns;
    shown = std::min(count - first, rows * columns);
    grid->first_cell = first;
    grid->reserved_cells = count;
  }
  if (first == firstShown_ && shown == shownCount_) return;
  while (_tiles.size() < static_cast<std::size_t>(shown)) {
    const engine::Ref<TileUI> made = MakeTile(static_cast<int>(_tiles.size()));
    if (!made) return;
    _tiles.push_back(made);
  }
  for (std::size_t k = 0; k < _tiles.size(); ++k) {
    if (!_tiles[k]) continue;
    engine::Entity& tile = _tiles[k]->entity();
    // A surplus tile still shows a level of the mode chosen before; a tap on it would start
    // that level under this mode. Its name goes too, so that no script finds two tiles of
    // one level.
    if (k >= static_cast<std::size_t>(shown)) {
      tile.set_active(false);
      tile.set_name("LevelTileSpare");
      continue;
    }
    const std::size_t index = static_cast<std::size_t>(first) + k;
    tile.set_name("LevelTile" + std::to_string(index + 1));
    tile.set_active(true);
    // Read as the tile is bound: a grid of any length reads the rows in view, not them all.
    TileUI::ViewModel v = records_[index];
    if (v.Completed) v.Stars = BestResults::Of(_gameMode, v.Level.no).stars;
    _tiles[k]->MViewModel(v);
  }
  firstShown_ = first;
  shownCount_ = shown;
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

engine::Ref<engine::UiScrollView> Level_Panel::View() const {
  engine::Transform* parent = _content ? _content->entity().transform().parent() : nullptr;
  return parent ? parent->entity().get<engine::UiScrollView>()
                : engine::Ref<engine::UiScrollView>();
}

void Level_Panel::ScrollToTile(int index) {
  const engine::Ref<engine::UiScrollView> view = View();
  if (!view) return;
  const engine::Ref<engine::UiGridLayout> grid = _content->entity().get<engine::UiGridLayout>();
  if (index < 0 || !grid) {
    view->set_scroll(0);
    return;
  }
  // One row of finished levels stays in sight above it. The layout pulls an amount past the
  // end of the content back at the next frame.
  const int row = index / std::max(1, grid->columns);
  view->set_scroll(static_cast<float>(std::max(0, row - 1)) * (grid->cell.y + grid->spacing.y));
}
