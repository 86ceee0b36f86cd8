/*
 * Builds the card for a completed level: stars, a message, score lines and buttons, stacked by
 * their distance from the card's top. The builder lays out the widgets and hands references to two
 * components: Lev_CompletePanel gets the message and the clicks, CompleteScore gets the stars, the
 * score lines and the star colours. The message and the score lines start without words, to be
 * filled in through those references.
 */
#include "content/hud/CompletePanel.h"

#include <string>

#include "components/hud/CompleteScore.h"
#include "components/hud/NoVideoNotice.h"
#include "content/hud/HudLook.h"
#include "content/panels/PanelLook.h"
#include "content/scenes/GameAssets.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace content {
namespace {

constexpr engine::Vec2 kCard{880, 1400};
constexpr engine::Vec2 kPill{700, panel_look::kButtonHeight};
constexpr engine::Color kMessage = engine::Color::hex(0x474b82);
constexpr engine::Color kStar = engine::Color::hex(0xffc83d);
constexpr engine::Color kNoStar = engine::Color::hex(0xd5d8ee);
constexpr engine::Color kNewBest = engine::Color::hex(0xf08a00);
constexpr float kGap = 26;
constexpr float kLabelSize = 48;

// The player's reward, up to three gold stars: the middle one larger and raised.
void stars(engine::Entity& card, components::CompleteScore& score) {
  engine::Entity& row = panel_look::row(card, "CompleteStars", 200, {540, 200});
  sprite_of("icon_star");
  const struct { float x, y, size; } places[] = {{-170, 30, 150}, {0, 0, 190}, {170, 30, 150}};
  int k = 0;
  // Pushed from left to right, so score.stars[0] is the left star and score.stars[1] the large
  // middle one. Each starts in the missing colour.
  for (const auto& at : places) {
    engine::Entity& star = hud_look::widget(row, "CompleteStar" + std::to_string(k++));
    star.get<engine::UiRect>()->place({0.5f, 0.5f}, {at.x, at.y}, {at.size, at.size});
    auto& image = star.add<engine::UiImage>("icon_star", kNoStar);
    image.catches_clicks = false;
    score.stars.push_back(engine::make_ref(image));
  }
}

// The line starts with the given colour and no words; the caller keeps the returned text to fill
// it or to hide its entity.
engine::UiText& score_line(engine::Entity& card, const std::string& name, float top,
                           engine::Color colour) {
  engine::Entity& row = panel_look::row(card, name, top, {0, 60});
  auto& words = row.add<engine::UiText>("", 44, colour);
  words.bold = true;
  return words;
}

}  // namespace

Lev_CompletePanel& build_complete_panel(engine::Entity& canvas) {
  const auto framed = panel_look::framed<Lev_CompletePanel>(canvas, "LevelCompletePanel",
                                                            "Complete", kCard, "Level Complete!");
  Lev_CompletePanel& panel = framed.panel;
  engine::Entity& card = framed.card;
  panel.tos = {"Brilliant!",   "Perfectly sorted!", "Great pouring!", "Superb!",
               "Nicely done!", "You're a natural!", "Colour master!"};
  auto& score = card.add<components::CompleteScore>();
  score.earned = kStar;
  score.missing = kNoStar;
  stars(card, score);

  engine::Entity& message = panel_look::row(card, "CompleteMessage", 420, {0, 110});
  auto& words = message.add<engine::UiText>("", 64, kMessage);
  words.bold = true;
  message.set_active(false);
  panel.tos_txt = engine::make_ref(words);

  score.moves = engine::make_ref(score_line(card, "CompleteMoves", 540, kMessage));
  score.best = engine::make_ref(score_line(card, "CompleteBest", 605, kMessage));
  engine::UiText& fresh = score_line(card, "CompleteNewBest", 670, kNewBest);
  fresh.text = "New best!";
  fresh.entity().set_active(false);
  // The entity is kept rather than the text, since showing this line means switching its row back
  // on.
  score.newBest = fresh.entity().ref();

  // The listeners hold this checked reference, so that a click after the panel is gone does
  // nothing.
  const auto me = engine::make_ref(panel);
  const struct {
    const char* name;
    const UiColors::Tint& tint;
    const char* icon;
    const char* label;
    void (Lev_CompletePanel::*action)();
  } buttons[] = {
      {"ContinueButton", UiColors::kButtonTints[0], "icon_next", "Next Level",
       &Lev_CompletePanel::_ClickContinue},
      {"RewardContinueButton", UiColors::kButtonTints[2], "icon_video", "Watch & Continue",
       &Lev_CompletePanel::rewardad},
      {"MenuButton", UiColors::kButtonTints[1], "icon_home", "Main Menu",
       &Lev_CompletePanel::_OnClickMM},
  };
  float top = 750;
  // The first row lies at 750, and each next one a pill's height plus 26 further down, in the
  // order of the table.
  for (const auto& b : buttons) {
    // The slot keeps its place and full size in the card, while the face inside it is scaled up
    // from zero.
    engine::Entity& slot = panel_look::row(card, std::string(b.name) + "Slot", top, kPill);
    engine::Entity& face = hud_look::widget(slot, b.name);
    face.get<engine::UiRect>()->stretch();
    // Hidden until the panel has shown and they pop in, one after another.
    face.transform().set_local_scale({0, 0, 0});
    engine::UiButton& button = hud_look::icon_pill(face, kPill.y, b.tint, b.icon, b.label);
    // The label exists only once icon_pill has made it, so its size is set after that call.
    face.get_in_children<engine::UiText>(true)->size = kLabelSize;
    const bool rewarded = b.action == &Lev_CompletePanel::rewardad;
    // The action and the flag are copied, because the table is a local that is gone by the time of
    // a click. For the rewarded button, say_when_no_video runs before the action.
    button.add_listener([me, action = b.action, rewarded] {
      if (!me) return;
      if (rewarded) components::say_when_no_video(me->world());
      ((*me).*action)();
    });
    top += kPill.y + kGap;
  }
  return panel;
}

}  // namespace content
