/*
 * Builds the pause panel on a framed card: the resume pill, a row with the sound and music
 * switches, a row with the settings and keys buttons, and the menu pill. The two pills call the
 * Pause_Pan, settings and keys call plain functions, and the switches do their work in components
 * added to the button's own entity. Each round button gets a slot of its own for the row's grid to
 * lay out.
 */
#include "content/panels/PausePanel.h"

#include "components/menu/MusicToggle.h"
#include "content/panels/PanelLook.h"
#include "content/panels/SettingsPanel.h"
#include "content/scenes/GameAssets.h"
#include "content/ui/ClickSound.h"
#include "newscrepts/Button_Sound.h"
#include "platform/UiGridLayout.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {
namespace {

// The rows are placed by hand from the card's top, at 250 to 420, 480 to 670, 720 to 910 and 980
// to 1150, so making one taller means moving those under it.
constexpr engine::Vec2 kCard{860, 1240};
constexpr engine::Vec2 kPill{600, panel_look::kButtonHeight};
constexpr float kRound = 190;

engine::Entity& slot_in(engine::Entity& parent, const std::string& name) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>();
  return e;
}

}  // namespace

Pause_Pan& build_pause_panel(engine::Entity& canvas) {
  const auto framed = panel_look::framed<Pause_Pan>(canvas, "PausePanel", "Pause", kCard, "Paused");
  Pause_Pan& pause = framed.panel;
  engine::Entity& card = framed.card;

  // The listeners keep this Ref and test it, so a click that comes after the panel is gone does
  // nothing.
  const auto panel = engine::make_ref(pause);
  panel_look::pill_button(panel_look::row(card, "PauseResumeButton", 250, kPill),
                          UiColors::kButtonTints[0], "Resume")
      .add_listener([panel] {
        if (panel) panel->OnClickCloseButton();
      });

  engine::Entity& toggles = panel_look::row(card, "PauseToggles", 480, {0, kRound});
  auto& grid = toggles.add<engine::UiGridLayout>();
  grid.cell = {kRound, kRound};
  grid.spacing = {80, 0};
  grid.columns = 2;
  engine::Entity& sound_slot = slot_in(toggles, "PauseSoundSlot");
  // The last argument keeps round_button from adding a ClickSound of its own, which would come
  // ahead of the switch added below.
  engine::UiButton& sound = panel_look::round_button(sound_slot, UiColors::kButtonTints[1],
                                                     "PauseSoundButton", "icon_sound_on", false);
  sprite_of("icon_sound_off");
  sound.entity().add<Button_Sound>()._soundOnandOFFBtn = {"icon_sound_on", "icon_sound_off"};
  // After the switch, so that turning the sound on is heard and turning it off is not.
  sound.entity().add<ClickSound>();
  sprite_of("icon_music_off");
  engine::UiButton& music =
      panel_look::round_button(slot_in(toggles, "PauseMusicSlot"), UiColors::kButtonTints[3],
                               "PauseMusicButton", "icon_music");
  // The entity here is the inner face, so the image handed over is the icon and not the round
  // background, which is on the slot.
  music.entity().add<components::MusicToggle>().icon = music.entity().get<engine::UiImage>();

  engine::Entity& more = panel_look::row(card, "PauseMore", 720, {0, kRound});
  auto& more_grid = more.add<engine::UiGridLayout>();
  more_grid.cell = {kRound, kRound};
  more_grid.spacing = {80, 0};
  more_grid.columns = 2;
  panel_look::round_button(slot_in(more, "PauseSettingsSlot"), UiColors::kButtonTints[0],
                           "PauseSettingsButton", "icon_gear")
      .add_listener(open_settings_panel);
  panel_look::round_button(slot_in(more, "PauseKeysSlot"), UiColors::kButtonTints[2],
                           "PauseKeysButton", "icon_keys")
      .add_listener(open_keys_card);

  panel_look::pill_button(panel_look::row(card, "PauseMenuButton", 980, kPill),
                          UiColors::kButtonTints[2], "Main Menu")
      .add_listener([panel] {
        if (panel) panel->OnClickMenuButton();
      });
  return pause;
}

}  // namespace content
