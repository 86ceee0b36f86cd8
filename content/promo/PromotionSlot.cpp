#include "content/promo/PromotionSlot.h"

#include <array>
#include <string>

#include "settings/BuildSettings.h"
#include "content/menu/MenuLook.h"
#include "content/panels/PanelLook.h"
#include "components/promo/PopInOnShow.h"
#include "content/promo/PromotedName.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {

using components::PopInOnShow;

namespace {

using namespace menu_look;

// Under the sound switch, which is as wide and sits 44 from the corner; the name below the
// tile stays above the logo's bottles in portrait and clear of them in landscape.
constexpr engine::Vec2 kCorner{64, 236};
constexpr float kTile = 150;
constexpr engine::Vec2 kName{250, 90};

engine::UiButton& game_tile(engine::Entity& slot, int number, const std::string& address) {
  const std::string name = "PromoButton" + std::to_string(number);
  const std::string game = promoted_name(address, number);
  const UiColors::Tint& tint = UiColors::kButtonTints[number - 1];

  engine::Entity& tile = filling(slot, name);
  panel_look::sliced(tile, "panel", kTile * 0.3f).color = tint.bottom;
  auto& button = tile.add<engine::UiButton>();
  click_sound(tile);
  panel_look::animate(tile);
  tile.add<PopInOnShow>();

  engine::Entity& letters = filling(tile, name + "Initials");
  // The card art's shadow takes its lowest edge; the letters sit on the face.
  letters.get<engine::UiRect>()->position = {0, -kTile * 0.03f};
  text(letters, promoted_initials(game), 64, engine::Color::white(), true);

  engine::Entity& caption = tile.world().create(name + "Name", &tile.transform());
  auto& rect = caption.add<engine::UiRect>();
  rect.anchor_min = rect.anchor_max = {0.5f, 1};
  rect.pivot = {0.5f, 0};
  rect.position = {0, 10};
  rect.size = kName;
  auto& words = text(caption, game, kCaptionText, kOnSkySoft, true);
  words.align = engine::TextAlign::Top;
  words.wrap = true;

  // As placed in the scene: the first game shows until the slot takes over.
  tile.set_active(number == 1);
  return button;
}

}  // namespace

buttoManager& build_promotion_slot(engine::Entity& screen) {
  engine::Entity& slot = widget(screen, "PromoSlot", {0, 0}, kCorner, {kTile, kTile});
  const std::array<std::string, 4>& addresses = BuildSettings::current().store().promoted;
  std::array<engine::Ref<engine::UiButton>, 4> tiles;
  for (int k = 0; k < 4; ++k)
    tiles[static_cast<std::size_t>(k)] =
        engine::make_ref(game_tile(slot, k + 1, addresses[static_cast<std::size_t>(k)]));
  auto& ring = slot.add<buttoManager>();
  ring.button1 = tiles[0];
  ring.button2 = tiles[1];
  ring.button3 = tiles[2];
  ring.button4 = tiles[3];
  return ring;
}

}  // namespace content
