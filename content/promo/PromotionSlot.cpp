#include "content/promo/PromotionSlot.h"

#include <array>
#include <string>

#include "components/promo/PopInOnShow.h"
#include "components/promo/PromotedName.h"
#include "content/art/PromoArt.h"
#include "content/menu/MenuLook.h"
#include "content/panels/PanelLook.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "settings/BuildSettings.h"

namespace content {

using components::PopInOnShow;

namespace {

using namespace menu_look;

// Under the sound switch, which is as wide and sits 44 from the corner; the card stays left
// of the logo's bottles in portrait and clear of them in landscape.
constexpr engine::Vec2 kCorner{64, 236};
constexpr engine::Vec2 kCard{200, 250};
constexpr float kEmblem = 120;
constexpr float kNameRoom = 92;
constexpr float kInset = 18;

engine::UiButton& game_card(engine::Entity& slot, int number, const std::string& address) {
  const std::string name = "PromoButton" + std::to_string(number);
  const std::string game = components::promoted_name(address, number);
  const PromoLook look = promo_look(game);

  engine::Entity& card = filling(slot, name);
  panel_look::sliced(card, "panel", 40).color = look.face;
  auto& button = card.add<engine::UiButton>();
  click_sound(card);
  panel_look::animate(card);
  card.add<PopInOnShow>();

  // The card art's shadow takes its lowest edge; the emblem and the name sit on the face.
  picture(widget(card, name + "Emblem", {0.5f, 0}, {0, kInset + 6}, {kEmblem, kEmblem}),
          "promo_emblem_" + std::to_string(look.emblem));
  engine::Entity& caption =
      widget(card, name + "Name", {0.5f, 1}, {0, -kInset - 8}, {kCard.x - 2 * kInset, kNameRoom});
  auto& words = text(caption, game, kCaptionText, engine::Color::white(), true);
  words.wrap = true;
  words.shrink_to_fit = true;

  // As placed in the scene: the first game shows until the slot takes over.
  card.set_active(number == 1);
  return button;
}

}  // namespace

buttoManager& build_promotion_slot(engine::Entity& screen) {
  engine::Entity& slot = widget(screen, "PromoSlot", {0, 0}, kCorner, kCard);
  const std::array<std::string, 4>& addresses = BuildSettings::current().store().promoted;
  std::array<engine::Ref<engine::UiButton>, 4> tiles;
  for (int k = 0; k < 4; ++k)
    tiles[static_cast<std::size_t>(k)] =
        engine::make_ref(game_card(slot, k + 1, addresses[static_cast<std::size_t>(k)]));
  auto& ring = slot.add<buttoManager>();
  ring.button1 = tiles[0];
  ring.button2 = tiles[1];
  ring.button3 = tiles[2];
  ring.button4 = tiles[3];
  return ring;
}

}  // namespace content
