/*
 * Assembles the level-choice panel and the template for its tiles. build_level_panel frames a
 * card, puts the progress line, the back button and a scrolling grid on it, then hands references
 * to these parts to the components that work with them. It creates no tiles itself: the panel
 * receives the template and the empty grid as the place for them. build_tile is the template's
 * builder, and gives TileUI references to the parts that show a level's state.
 */
#include "content/menu/LevelPanel.h"

#include "components/menu/LevelPanelHeading.h"
#include "components/menu/OpenTilePulse.h"
#include "components/menu/WideGrid.h"
#include "content/menu/MenuLook.h"
#include "content/panels/PanelLook.h"
#include "content/ui/ClickSound.h"
#include "newscrepts/TileUI.h"
#include "platform/UiCanvas.h"
#include "platform/UiGridLayout.h"
#include "platform/UiRect.h"
#include "platform/UiScrollView.h"
#include "platform/World.h"

namespace content {

using components::LevelPanelHeading;
using components::OpenTilePulse;

namespace {

using namespace menu_look;

constexpr engine::Vec2 kCard{940, 1460};
// The card sits a little above the middle, clear of the banner at the bottom of the screen.
constexpr float kCardRise = 70;
constexpr float kGridTop = 300;
constexpr float kGridBottom = 50;
// Four tiles and three gaps take 4 * 170 + 3 * 36 = 788 of the card's 940. A larger tile, gap or
// column count must still leave room for the grid's padding.
constexpr float kTile = 170;
constexpr float kGap = 36;
constexpr int kColumns = 4;
constexpr engine::Color kLockTint = engine::Color::hex(0x8d92d0);
constexpr engine::Color kStarEarned = engine::Color::hex(0xffc83d);
constexpr engine::Color kStarMissing = engine::Color::hex(0x0b0f2e, 0.35f);

void build_tile(engine::Entity& root) {
  root.add<engine::UiRect>();
  // The slot picture is told to take clicks because TileUI and ClickSound sit on this same entity.
  picture(root, "tile_slot").catches_clicks = true;
  auto& tile = root.add<TileUI>();

  tile._fillImg = engine::make_ref(picture(filling(root, "Fill"), "tile"));
  engine::Entity& number = filling(root, "Number");
  number.get<engine::UiRect>()->position = {0, -6};
  tile._txt = engine::make_ref(text(number, "", 66, UiColors::kTile.label, true));

  engine::Entity& check = widget(root, "Check", {1, 0}, {16, -16}, {74, 74});
  picture(check, "button_round_green");
  picture(widget(check, "CheckIcon", {0.5f, 0.5f}, {0, -3}, {46, 46}), "icon_check");
  tile._completeMark = check.ref();

  // A full-size slot picture made after the fill and the number, so that it covers them while the
  // lock is shown.
  engine::Entity& lock = filling(root, "Lock");
  picture(lock, "tile_slot");
  picture(widget(lock, "LockIcon", {0.5f, 0.5f}, {0, 0}, {84, 84}), "icon_lock", kLockTint);
  tile._lockMark = lock.ref();

  engine::Entity& stars = widget(root, "Stars", {0.5f, 1}, {0, -16}, {132, 44});
  // Three stars of 44 fill the row's 132 exactly. They are stored from left to right, so _stars[0]
  // is the leftmost.
  for (int k = 0; k < 3; ++k) {
    engine::Entity& star = widget(stars, "Star" + std::to_string(k), {0, 0.5f},
                                  {static_cast<float>(k) * 44, 0}, {44, 44});
    tile._stars.push_back(engine::make_ref(picture(star, "icon_star")));
  }
  tile._starRow = stars.ref();
  tile._starEarned = kStarEarned;
  tile._starMissing = kStarMissing;
  // The row starts hidden; _starRow is the handle for showing it.
  stars.set_active(false);

  root.add<OpenTilePulse>().tile = engine::make_ref(tile);
  // A locked tile ignores the tap, and so does its sound.
  const engine::Ref<TileUI> self = engine::make_ref(tile);
  // Locked is read when the function is called, not here, so a later change of the tile's state
  // counts.
  root.add<ClickSound>().audible = [self] { return self && !self->MViewModel().Locked; };
}

}  // namespace

engine::Template level_tile_template() { return {"LevelTile", build_tile}; }

Level_Panel& build_level_panel(engine::Entity& canvas) {
  const auto framed = panel_look::framed<Level_Panel>(canvas, "LevelPanel", "Level", kCard, "Easy");
  Level_Panel& panel = framed.panel;
  engine::Entity& card = framed.card;
  // y grows downward, so the negative offset lifts the card. In a frame 1920 high, the 230 above
  // and below a centred card become 160 above and 300 below.
  card.get<engine::UiRect>()->position = {0, -kCardRise};

  engine::Entity& progress = panel_look::row(card, "LevelProgress", 190, {0, 60});
  auto& progress_text = text(progress, "", kCaptionText, kOnCardSoft);

  // The listener keeps this reference and tests it on each tap, so a tap after the panel is gone
  // does nothing.
  const engine::Ref<Level_Panel> self = engine::make_ref(panel);
  round(widget(card, "LevelBackButton", {1, 0}, {36, -36}, {140, 140}), pink(), "icon_close")
      .add_listener([self] {
        if (self) self->Exit();
      });

  engine::Entity& scroll = filling(card, "LevelScroll");
  auto& port = *scroll.get<engine::UiRect>();
  // The pivot moves to the top edge so that the position counts from the card's top. The height is
  // 1460 - 300 - 50 = 1110; with a centre pivot, the same offset of 300 would push the view 125
  // past the card's bottom.
  port.pivot = {0.5f, 0};
  port.size = {-2 * panel_look::kMargin + 40, -kGridTop - kGridBottom};
  port.position = {0, kGridTop};
  scroll.add<engine::UiScrollView>();

  engine::Entity& grid_widget = scroll.world().create("LevelGrid", &scroll.transform());
  auto& content = grid_widget.add<engine::UiRect>();
  // Anchored across the view's full width and along its top, with the pivot there too, so that
  // added height extends downward and the first row stays at the top. The height is zero while
  // there are no tiles.
  content.anchor_min = {0, 0};
  content.anchor_max = {1, 0};
  content.pivot = {0.5f, 0};
  content.size = {0, 0};
  auto& grid = grid_widget.add<engine::UiGridLayout>();
  grid.cell = {kTile, kTile};
  grid.spacing = {kGap, kGap};
  grid.columns = kColumns;
  grid.padding = 24;

  auto& wide = canvas.add<components::WideGrid>();
  wide.canvas = canvas.get<engine::UiCanvas>();
  wide.card = card.get<engine::UiRect>();
  wide.grid = engine::make_ref(grid);

  panel._levelTileUIPrefab = level_tile_template();
  panel._content = engine::make_ref(content);

  auto& heading = panel.entity().add<LevelPanelHeading>();
  heading.panel = self;
  heading.title = engine::make_ref(framed.title);
  heading.progress = engine::make_ref(progress_text);
  return panel;
}

}  // namespace content
