/*
 * Builds the rate-us prompt as two layers: a holder that fills the canvas and carries the
 * rateusPanel, and under it the prompt with its card, stars, message and two buttons. The
 * rateusPanel is added last and given the prompt and both buttons, so what a click does is decided
 * there and not here.
 */
#include "content/promo/RateUsPrompt.h"

#include <string>

#include "components/promo/PopInOnShow.h"
#include "content/menu/MenuLook.h"
#include "content/panels/PanelLook.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {

using components::PopInOnShow;

namespace {

using namespace menu_look;

constexpr engine::Vec2 kCard{920, 840};
constexpr float kStar = 110;
constexpr float kStarGap = 24;
constexpr int kStars = 5;
constexpr engine::Vec2 kButton{360, panel_look::kButtonHeight};

void add_stars(engine::Entity& card) {
  // Five stars and the four gaps between them: 5 * 110 + 4 * 24 = 646. The stars start at 0, 134,
  // 268, 402 and 536, so the last one ends exactly at the row's edge.
  constexpr float kRowWidth = kStars * kStar + (kStars - 1) * kStarGap;
  engine::Entity& row = panel_look::row(card, "RateUsStars", 230, {kRowWidth, kStar});
  for (int k = 0; k < kStars; ++k)
    picture(widget(row, "RateUsStar" + std::to_string(k + 1), {0, 0.5f},
                   {static_cast<float>(k) * (kStar + kStarGap), 0}, {kStar, kStar}),
            "icon_star", orange().top);
}

}  // namespace

rateusPanel& build_rate_us_prompt(engine::Entity& canvas) {
  engine::Entity& holder = filling(canvas, "RateUs");
  engine::Entity& card = panel_look::card_panel(holder, "RateUsPanel", "RateUs", kCard);
  // card_panel returns the card, but the animation and the pop-in belong on its parent, the entity
  // that the rateusPanel is given as its prompt.
  engine::Entity& prompt = card.transform().parent()->entity();
  panel_look::animate(prompt);
  prompt.add<PopInOnShow>();

  panel_look::title(card, "RateUsTitle", "Enjoying Decant?");
  add_stars(card);
  auto& words =
      text(panel_look::row(card, "RateUsMessage", 380, {0, 170}),
           "A few stars in the store help other players find the game.", kBodyText, kOnCardSoft);
  words.wrap = true;

  engine::Entity& buttons = panel_look::row(card, "RateUsButtons", 600, {0, kButton.y});
  engine::UiButton& later =
      pill(widget(buttons, "LaterButton", {0, 0.5f}, {0, 0}, kButton), blue(), "", "Later");
  engine::UiButton& rate =
      pill(widget(buttons, "RateButton", {1, 0.5f}, {0, 0}, kButton), green(), "", "Rate");

  // Sits on the holder rather than on the prompt, so that it stays active while the prompt is
  // hidden.
  auto& panel = holder.add<rateusPanel>();
  panel.rateUsPanel = prompt.ref();
  panel.rateUsButton = engine::make_ref(rate);
  panel.laterButton = engine::make_ref(later);
  return panel;
}

}  // namespace content
