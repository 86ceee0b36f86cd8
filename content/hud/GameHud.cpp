#include "content/hud/GameHud.h"

#include <functional>
#include <string>

#include "content/hud/BottleHover.h"
#include "content/hud/Celebration.h"
#include "content/hud/KeyTags.h"
#include "content/hud/CompletePanel.h"
#include "content/hud/HudControls.h"
#include "content/hud/HudLook.h"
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
constexpr float kBottomPillWidth = 400;
constexpr engine::Vec2 kBadge{250, kBarHeight};
constexpr engine::Color kBadgeFace = engine::Color::hex(0x0b0f2e, 0.55f);
constexpr engine::Vec2 kBadgeSize{84, 84};
constexpr engine::Color kHint = engine::Color::hex(0xdfe3ff);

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

engine::UiText& level_badge(engine::Entity& top) {
  engine::Entity& badge = hud_look::widget(top, "LevelBadge");
  badge.get<engine::UiRect>()->place({0.5f, 0.5f}, {0, 0}, kBadge);
  const engine::Sprite face = sprite_of("panel");
  auto& image = badge.add<engine::UiImage>("panel", kBadgeFace);
  image.slice = engine::UiImage::Slice{
      {static_cast<float>(face.slice) / static_cast<float>(face.texture_width),
       static_cast<float>(face.slice) / static_cast<float>(face.texture_height)},
      56};
  image.catches_clicks = false;
  engine::Entity& text = hud_look::widget(badge, "LevelText");
  text.get<engine::UiRect>()->stretch(8);
  auto& words = text.add<engine::UiText>("", 54, engine::Color::white());
  words.bold = true;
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

// The bottle under the mouse pointer lights up softly; the keys that pick the bottles show on
// tags when the player asks for them.
void add_desktop_aids(engine::World& world, engine::Entity& canvas) {
  engine::Entity& light = world.create("HoverGlow");
  auto& glow = light.add<engine::SpriteRenderer>(sprite_of("glow"));
  glow.set_order_in_layer(-1);
  light.set_active(false);
  canvas.add<BottleHover>().glow = engine::make_ref(glow);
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
  bar_button(top, "RestartButton", 1, kPillWidth, orange, "icon_restart", "Restart",
             on_panel(&Game_Panel::Restart));

  engine::Entity& bottom = bar(root, "BottomBar", 1);
  auto& controls = canvas.add<HudControls>();
  controls.topBar = top.get<engine::UiRect>();
  controls.bottomBar = bottom.get<engine::UiRect>();
  controls.undo =
      engine::make_ref(bar_button(bottom, "UndoButton", 0, kBottomPillWidth, blue, "icon_undo",
                                  "Undo", on_panel(&Game_Panel::OnClickUndo)));
  controls.extraBottle = engine::make_ref(bar_button(
      bottom, "ExtraBottleButton", 1, kBottomPillWidth, green, "icon_plus", "Bottle", [] {
        if (const auto board = Level_Manager::Instance()) board->showwww();
      }));
  ad_badge(controls.extraBottle->entity());
  controls.bottomButtonsWidth = 2 * (kEdge + kBottomPillWidth + kEdge);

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
  for (const char* name :
       {"PauseResumeButton", "PauseSoundSlot", "PauseMusicSlot", "PauseSettingsSlot",
        "PauseKeysSlot", "PauseMenuButton"})
    if (const engine::Ref<engine::Entity> button = world.find_any(name))
      pause.pausebtn.push_back(button);
}

}  // namespace content
