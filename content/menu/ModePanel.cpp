/*
 * Builds the mode panel: a framed card, a close control and one button for each entry of
 * AllGameModes. mode_button lays out one button and hands its UiButton and its still empty
 * progress text to a ModeButton; build_mode_panel then adds the click listeners and collects the
 * buttons. The numeric value of a mode sets the button's height on the card, the number of bright
 * stars and the argument of OnClickButton. Listeners reach the panel through a Ref that they test
 * at each click.
 */
#include "content/menu/ModePanel.h"

#include <string>

#include "components/menu/ModeButton.h"
#include "content/menu/MenuLook.h"
#include "content/panels/PanelLook.h"
#include "newscrepts/GameMode.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {

using components::ModeButton;

namespace {

using namespace menu_look;

constexpr engine::Vec2 kCard{880, 960};
constexpr engine::Vec2 kButton{720, 200};
constexpr float kFirstButton = 330;
// Centres lie 230 apart going down from the card's top: 330, 560 and 790 for mode values 0, 1 and
// 2, which leaves 30 between buttons 200 high.
constexpr float kButtonStep = 230;
constexpr float kStar = 54;

const UiColors::Tint& tint_of(GameMode mode) {
  switch (mode) {
    case GameMode::Easy:
      return green();
    case GameMode::Normal:
      return blue();
    default:
      return pink();
  }
}

// One to three stars, the mode's name and the player's progress across a raised face.
engine::Entity& mode_button(engine::Entity& card, GameMode mode, float centre_y) {
  const std::string name = GameModeName(mode) + "Button";
  engine::Entity& e = card.world().create(name, &card.transform());
  auto& rect = e.add<engine::UiRect>();
  rect.anchor_min = rect.anchor_max = {0.5f, 0};
  rect.position = {0, centre_y};
  rect.size = kButton;
  sliced(e, std::string("button_") + tint_of(mode).name, kButton.y / 2 - 1);
  auto& button = e.add<engine::UiButton>();
  click_sound(e);
  // On the raised face, above its darker edge.
  const float lift = -kButton.y * 0.07f;

  // The name over the progress at the left, the mode's stars at the right.
  constexpr float kInset = 70;
  engine::Entity& label = filling(e, name + "Label");
  // The label spans its parent, so a negative size is what it loses: 720 - 140 = 580 wide and 200
  // - 110 = 90 high.
  label.get<engine::UiRect>()->size = {-2 * kInset, -kButton.y * 0.55f};
  label.get<engine::UiRect>()->position = {0, -kButton.y * 0.13f};
  text(label, GameModeName(mode), 62, tint_of(mode).label, true).align = engine::TextAlign::Left;
  engine::Entity& detail = filling(e, name + "Detail");
  detail.get<engine::UiRect>()->size = {-2 * kInset, -kButton.y * 0.62f};
  detail.get<engine::UiRect>()->position = {0, kButton.y * 0.15f};
  auto& progress = text(
      detail, "", kCaptionText,
      engine::Color(tint_of(mode).label.r, tint_of(mode).label.g, tint_of(mode).label.b, 0.88f));
  progress.align = engine::TextAlign::Left;

  // Relies on mode values counting from 0: value 1 gives two bright stars and one at 0.35 opacity.
  const int stars = static_cast<int>(mode) + 1;
  for (int i = 0; i < 3; ++i) {
    // Each star hangs by its right edge from the button's right side, at offsets -194, -132 and
    // -70 for i = 0, 1 and 2.
    engine::Entity& star =
        widget(e, name + "Star" + std::to_string(i), {1, 0.5f},
               {-kInset - static_cast<float>(2 - i) * (kStar + 8), lift}, {kStar, kStar});
    const engine::Color ink = tint_of(mode).label;
    picture(star, "icon_star", engine::Color(ink.r, ink.g, ink.b, i < stars ? 1.0f : 0.35f));
  }

  auto& honest = e.add<ModeButton>();
  honest.mode = mode;
  honest.button = engine::make_ref(button);
  honest.detail = engine::make_ref(progress);
  return e;
}

}  // namespace

ModePanelParts build_mode_panel(engine::Entity& canvas) {
  const auto framed = panel_look::framed<MainMenu::GameModPanel>(canvas, "ModePanel", "Mode", kCard,
                                                                 "Choose a mode");
  MainMenu::GameModPanel& panel = framed.panel;
  engine::Entity& card = framed.card;
  card.get<engine::UiRect>()->position = {0, -70};
  const engine::Ref<MainMenu::GameModPanel> self = engine::make_ref(panel);
  // Anchor and pivot are both the top right corner, so the offset pushes the control 36 beyond the
  // card's top and right edges.
  engine::UiButton& back =
      round(widget(card, "ModeBackButton", {1, 0}, {36, -36}, {140, 140}), pink(), "icon_close");
  back.add_listener([self] {
    if (self) self->Exit();
  });
  ModePanelParts parts{panel, {}, back};

  for (const GameMode mode : AllGameModes) {
    engine::Entity& e =
        mode_button(card, mode, kFirstButton + kButtonStep * static_cast<float>(mode));
    const int number = static_cast<int>(mode);
    e.get<engine::UiButton>()->add_listener([self, number] {
      if (self) self->OnClickButton(number);
    });
    parts.mode_buttons.push_back(e.ref());
  }
  return parts;
}

}  // namespace content
