#include "content/hud/GameHud.h"

#include <functional>
#include <string>

#include "components/hud/BottleHover.h"
#include "components/hud/HintGiver.h"
#include "components/hud/HudControls.h"
#include "components/hud/MovesLabel.h"
#include "components/hud/NoVideoNotice.h"
#include "components/ui/Toast.h"
#include "content/hud/Celebration.h"
#include "content/hud/CompletePanel.h"
#include "content/hud/HudLook.h"
#include "content/hud/KeyTags.h"
#include "content/panels/PanelLook.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/Game_Panel.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/uiComplete.h"
#include "newscrepts/uiloading.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

namespace content {
namespace {

using hud_look::kBarHeight;
using hud_look::kEdge;

constexpr float kPillWidth = 360;
// Undo and the extra bottle keep their labelled pills at the ends of the bottom bar; redo and
// the hint are round icon buttons just inside them, so all four fit a portrait phone.
constexpr float kBottomPillWidth = 330;
constexpr engine::Vec2 kBadge{260, kBarHeight};
// The badge's face lies this far inside its widget (the card art's shadow takes the rest);
// the two lines of the level keep a margin of their own inside the face.
constexpr float kBadgeFaceInset = 19;
constexpr float kBadgeTextInset = kBadgeFaceInset + 12;
constexpr engine::Color kBadgeFace = engine::Color::hex(0x0b0f2e, 0.55f);
constexpr engine::Vec2 kBadgeSize{84, 84};
constexpr engine::Color kHint = engine::Color::hex(0xdfe3ff);
constexpr engine::Color kToastFace = engine::Color::hex(0x0b0f2e, 0.85f);
constexpr float kMovesWidth = 640;
// Below the pours and the par in either orientation, and above the board's first row in
// portrait.
constexpr float kToastTop = 350;
constexpr float kMovesSize = 44;
constexpr components::HudMetrics kMetrics{kBarHeight, hud_look::kBannerRoom, kEdge};
// The hint's notices: darker words on a rounded face, shown longer than the general toast.
constexpr engine::Color kNoticeFace = engine::Color::hex(0x0b0f2e, 0.8f);
constexpr engine::Color kNoticeWords = engine::Color::hex(0xfff4d6);
constexpr float kNoticeSize = 36;
constexpr float kHintToastSeconds = 3.0f;

// A bar across the screen along its top (edge 0) or bottom (edge 1) side.
engine::Entity& bar(engine::Entity& parent, const std::string& name, float edge) {
  engine::Entity& e = hud_look::widget(parent, name);
  auto& rect = *e.get<engine::UiRect>();
  rect.anchor_min = {0, edge};
  rect.anchor_max = {1, edge};
  rect.pivot = {0.5f, edge};
  rect.position = {0, edge == 0 ? kEdge : -kEdge};
  rect.size = {-2 * kEdge, kBarHeight};
  return e;
}

// A pill with an icon and a label at one end of a bar (side 0 left, 1 right), clicking
// `action`.
engine::UiButton& bar_button(engine::Entity& bar, const std::string& name, float side, float width,
                             const UiColors::Tint& tint, const std::string& icon,
                             const std::string& label, std::function<void()> action) {
  engine::Entity& slot = hud_look::widget(bar, name + "Slot");
  slot.get<engine::UiRect>()->place({side, 0.5f}, {0, 0}, {width, kBarHeight});
  engine::Entity& face = hud_look::widget(slot, name);
  face.get<engine::UiRect>()->stretch();
  engine::UiButton& button = hud_look::icon_pill(face, kBarHeight, tint, icon, label);
  button.add_listener(std::move(action));
  return button;
}

// A round icon button on a bar, its outer edge `inset` from the bar's end on `side`.
engine::UiButton& bar_icon(engine::Entity& bar, const std::string& name, float side, float inset,
                           const UiColors::Tint& tint, const std::string& icon,
                           std::function<void()> action) {
  engine::Entity& slot = hud_look::widget(bar, name + "Slot");
  slot.get<engine::UiRect>()->place({side, 0.5f}, {side == 0 ? inset : -inset, 0},
                                    {kBarHeight, kBarHeight});
  engine::UiButton& button = panel_look::round_button(slot, tint, name, icon, true);
  // A face big enough for a thumb on a small phone; the pills' faces fill their bar.
  button.entity().get<engine::UiRect>()->stretch(kBarHeight * 0.14f);
  button.entity().get<engine::UiRect>()->position = {0, -8};
  button.add_listener(std::move(action));
  return button;
}

// The pours and the par, just under the level badge; a child of the bar, so it grows with it.
void moves_label(engine::Entity& top) {
  engine::Entity& e = hud_look::widget(top, "MovesText");
  auto& rect = *e.get<engine::UiRect>();
  rect.anchor_min = rect.anchor_max = {0.5f, 1};
  rect.pivot = {0.5f, 0};
  rect.position = {0, 10};
  rect.size = {kMovesWidth, 60};
  auto& words = e.add<engine::UiText>("", kMovesSize, kHint);
  words.bold = true;
  e.add<components::MovesLabel>().text = engine::make_ref(words);
}

engine::UiText& level_badge(engine::Entity& top) {
  engine::Entity& badge = hud_look::widget(top, "LevelBadge");
  badge.get<engine::UiRect>()->place({0.5f, 0.5f}, {0, 0}, kBadge);
  hud_look::panel_face(badge, kBadgeFace, 56);
  engine::Entity& text = hud_look::widget(badge, "LevelText");
  text.get<engine::UiRect>()->stretch(kBadgeTextInset);
  auto& words = text.add<engine::UiText>("", 44, engine::Color::white());
  words.bold = true;
  words.shrink_to_fit = true;
  return words;
}

// A small round badge with the video sign on the top-right corner of a button: its reward
// comes after an advertisement.
void ad_badge(engine::Entity& button) {
  engine::Entity& badge = hud_look::widget(button, button.name() + "AdBadge");
  badge.get<engine::UiRect>()->place({1, 0}, {12, -14}, kBadgeSize);
  sprite_of("button_round_pink");
  badge.add<engine::UiImage>("button_round_pink").catches_clicks = false;
  engine::Entity& sign = hud_look::widget(badge, button.name() + "AdSign");
  sign.get<engine::UiRect>()->stretch(kBadgeSize.x * 0.22f);
  sign.get<engine::UiRect>()->position = {0, -3};
  sprite_of("icon_video");
  sign.add<engine::UiImage>("icon_video").catches_clicks = false;
}

// The toast, under the pours and the par, over every panel of the scene: it is made last.
void toast(engine::Entity& canvas) {
  engine::Entity& holder = hud_look::widget(canvas, components::Toast::kName);
  holder.get<engine::UiRect>()->stretch();
  auto& toast = holder.add<components::Toast>();
  engine::Entity& face = hud_look::widget(holder, "ToastFace");
  face.get<engine::UiRect>()->place({0.5f, 0}, {0, kToastTop}, {900, 110});
  auto& image = panel_look::sliced(face, "panel", 56);
  image.color = kToastFace;
  image.catches_clicks = false;
  engine::Entity& text = hud_look::widget(face, "ToastText");
  text.get<engine::UiRect>()->stretch(12);
  auto& words = text.add<engine::UiText>("", 44, engine::Color::white());
  words.bold = true;
  toast.face = face.ref();
  toast.words = engine::make_ref(words);
  face.set_active(false);
}

// A dark rounded panel of `size` with wrapped text, its middle `y` from the point `anchor` picks
// along the height of `parent`, hidden.
struct Notice {
  engine::Entity& face;
  engine::UiText& words;
};
Notice notice(engine::Entity& parent, const std::string& name, float anchor, float y,
              engine::Vec2 size) {
  engine::Entity& e = hud_look::widget(parent, name);
  auto& rect = *e.get<engine::UiRect>();
  rect.place({0.5f, anchor}, {0, y}, size);
  rect.pivot = {0.5f, 0.5f};
  hud_look::panel_face(e, kNoticeFace, 40);
  engine::Entity& text = hud_look::widget(e, name + "Text");
  text.get<engine::UiRect>()->stretch(20);
  auto& words = text.add<engine::UiText>("", kNoticeSize, kNoticeWords);
  words.wrap = true;
  e.set_active(false);
  return {e, words};
}

// The hint's toast and dead-end banner under `hud`. The toast passes, so it may cover the
// board for a moment, in the middle where two rows leave a gap; the banner stays, so it sits
// clear of the bottles just below the top bar. The toast's clock runs on the canvas, which
// stays active while its face is hidden.
void hint_notices(components::HintGiver& hints, engine::Entity& hud) {
  auto& toast = hints.entity().add<components::Toast>();
  const Notice shown = notice(hud, "HintToast", 0.5f, 0, {900, 120});
  toast.face = shown.face.ref();
  toast.words = engine::make_ref(shown.words);
  toast.seconds = kHintToastSeconds;
  hints.toast = engine::make_ref(toast);
  const float drop = components::HintGiver::BannerDrop(kMetrics);
  const Notice banner = notice(hud, "DeadEndBanner", 0, drop, {960, 120});
  hints.banner = banner.face.ref();
  hints.bannerText = engine::make_ref(banner.words);
  hints.glow = sprite_of("glow");
  hints.metrics = kMetrics;
}

// The bottle under the mouse pointer lights up softly; the keys that pick the bottles show on
// tags when the player asks for them.
void add_desktop_aids(engine::World& world, engine::Entity& canvas) {
  engine::Entity& light = world.create("HoverGlow");
  auto& glow = light.add<engine::SpriteRenderer>(sprite_of("glow"));
  glow.set_order_in_layer(-1);
  light.set_active(false);
  canvas.add<components::BottleHover>().glow = engine::make_ref(glow);
  engine::Entity& tags = hud_look::widget(canvas, "KeyTags");
  tags.get<engine::UiRect>()->stretch();
  tags.add<KeyTags>().canvas = canvas.get<engine::UiCanvas>();
}

}  // namespace

void build_game_hud(engine::World& world) {
  engine::Entity& canvas = world.create("Canvas");
  canvas.add<engine::UiCanvas>();
  auto& screens = canvas.add<Game::UI_Manager>();
  screens.w_Effect = celebration_template();

  engine::Entity& root = hud_look::widget(canvas, "GamePanel");
  root.get<engine::UiRect>()->stretch();
  auto& hud = root.add<Game_Panel>();
  add_desktop_aids(world, canvas);
  const auto panel = engine::make_ref(hud);
  const auto on_panel = [panel](void (Game_Panel::*action)()) {
    return [panel, action] {
      if (panel) ((*panel).*action)();
    };
  };
  const auto& blue = UiColors::kButtonTints[1];
  const auto& orange = UiColors::kButtonTints[2];
  const auto& green = UiColors::kButtonTints[0];

  engine::Entity& top = bar(root, "TopBar", 0);
  bar_button(top, "PauseButton", 0, kPillWidth, blue, "icon_pause", "Pause",
             [open = on_panel(&Game_Panel::MenuClick), reveal = on_panel(&Game_Panel::pausecall)] {
               open();
               reveal();
             });
  hud.levText = engine::make_ref(level_badge(top));
  moves_label(top);
  bar_button(top, "RestartButton", 1, kPillWidth, orange, "icon_restart", "Restart",
             on_panel(&Game_Panel::Restart));

  engine::Entity& bottom = bar(root, "BottomBar", 1);
  auto& controls = canvas.add<components::HudControls>();
  controls.metrics = kMetrics;
  controls.topBar = top.get<engine::UiRect>();
  controls.bottomBar = bottom.get<engine::UiRect>();
  controls.undo =
      engine::make_ref(bar_button(bottom, "UndoButton", 0, kBottomPillWidth, blue, "icon_undo",
                                  "Undo", on_panel(&Game_Panel::OnClickUndo)));
  controls.extraBottle = engine::make_ref(bar_button(
      bottom, "ExtraBottleButton", 1, kBottomPillWidth, green, "icon_plus", "Bottle", [] {
        if (const auto board = Level_Manager::Instance()) {
          components::say_when_no_video(board->world());
          board->showwww();
        }
      }));
  ad_badge(controls.extraBottle->entity());
  const float inner = kBottomPillWidth + kEdge;
  controls.redo = engine::make_ref(bar_icon(bottom, "RedoButton", 0, inner, blue, "icon_redo",
                                            on_panel(&Game_Panel::OnClickRedo)));
  auto& hints = canvas.add<components::HintGiver>();
  controls.hint = engine::make_ref(bar_icon(bottom, "HintButton", 1, inner, orange, "icon_hint",
                                            [giver = engine::make_ref(hints)] {
                                              if (giver) giver->RequestHint();
                                            }));
  hint_notices(hints, root);
  controls.bottomButtonsWidth = 2 * (kEdge + inner + kBarHeight + kEdge);

  engine::Entity& hint = hud_look::widget(root, "TutorialText");
  auto& hint_rect = *hint.get<engine::UiRect>();
  hint_rect.place({0.5f, 1}, {0, 0}, {controls.tutorialWidth, kBarHeight});
  auto& words = hint.add<engine::UiText>("Tap a bottle, then another to pour into it", 46, kHint);
  words.wrap = true;
  hint.set_active(false);
  hud.tutorial = engine::make_ref(words);
  controls.tutorial = engine::make_ref(hint_rect);

  screens.levelCompletePanel = engine::make_ref(build_complete_panel(canvas));
  auto& complete = world.create("uiComplete").add<uiComplete>();
  for (const char* name : {"ContinueButton", "RewardContinueButton", "MenuButton"})
    complete.Completebtn.push_back(world.find_any(name));
  // The pause panel is shared by the scenes; its buttons pop in anew each time it opens here.
  auto& pause = world.create("uimanager").add<uiloading>();
  for (const char* name : {"PauseResumeButton", "PauseSoundSlot", "PauseMusicSlot",
                           "PauseSettingsSlot", "PauseKeysSlot", "PauseMenuButton"})
    if (const engine::Ref<engine::Entity> button = world.find_any(name))
      pause.pausebtn.push_back(button);
  toast(canvas);
}

}  // namespace content
