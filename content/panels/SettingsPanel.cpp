/*
 * Builds the settings panel and the key card in the same kind of frame, and opens either through
 * the shared UIShared_Manager. A settings row is placed by its index and holds its control on the
 * right. The switch rows pass a setting's name to a SettingSwitch, which reads and writes the
 * store itself, so no setting's value is kept here. The key card turns the key table into lines
 * while it is being built, and its height follows from their number. The open functions have an
 * effect only once the panels are in the holder.
 */
#include "content/panels/SettingsPanel.h"

#include <string>
#include <string_view>

#include "components/hud/KeyTable.h"
#include "components/menu/MusicToggle.h"
#include "content/menu/MenuLook.h"
#include "content/panels/PanelLook.h"
#include "content/panels/SettingSwitch.h"
#include "content/scenes/GameAssets.h"
#include "content/ui/ClickSound.h"
#include "newscrepts/Button_Sound.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/ResumeStore.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/Log.h"
#include "platform/UiRect.h"

namespace content {
namespace {

using namespace menu_look;
using components::action_words;
using components::key_label;
using components::key_table;
using components::KeyAction;
using components::MusicToggle;

constexpr float kFirstRow = 250;
// Eight rows in the height six used to take, so the card still fits a landscape screen.
constexpr float kRowStep = 142;
constexpr float kRowHeight = 130;
constexpr float kLabelWidth = 460;
constexpr float kLabelText = 52;
constexpr engine::Vec2 kSwitch{250, 124};
constexpr float kRound = 140;
constexpr engine::Vec2 kResetPill{620, panel_look::kButtonHeight};
// Must match the rows added in build_settings_panel, indices 0 to 7: the card's height and the
// place of the reset button both come from it, so a ninth row without a change here would land on
// that button.
constexpr int kSettingRows = 8;
// The eight row steps end at 250 + 8 * 142 = 1386; the reset button starts 40 below, at 1426, and
// 90 is left under it.
constexpr engine::Vec2 kCard{
    900, kFirstRow + kSettingRows* kRowStep + 40 + panel_look::kButtonHeight + 90};

// A row of the card: the setting's name on the left; returns the widget for its control on
// the right, of `size`.
engine::Entity& setting_row(engine::Entity& card, int index, const std::string& name,
                            const std::string& words, const std::string& control,
                            engine::Vec2 size) {
  engine::Entity& row = panel_look::row(
      card, name + "Row", kFirstRow + static_cast<float>(index) * kRowStep, {0, kRowHeight});
  text(widget(row, name + "Text", {0, 0.5f}, {0, 0}, {kLabelWidth, kRowHeight}), words, kLabelText,
       kOnCard, true)
      .align = engine::TextAlign::Left;
  return widget(row, control, {1, 0.5f}, {0, 0}, size);
}

void add_sound_row(engine::Entity& card) {
  engine::Entity& slot =
      setting_row(card, 0, "SettingSound", "Sound", "SettingSoundSlot", {kRound, kRound});
  sprite_of("icon_sound_off");
  engine::UiButton& button =
      panel_look::round_button(slot, blue(), "SettingSound", "icon_sound_on", false);
  button.entity().add<Button_Sound>()._soundOnandOFFBtn = {"icon_sound_on", "icon_sound_off"};
  // After the switch, so that turning the sound on is heard and turning it off is not.
  button.entity().add<ClickSound>();
}

void add_music_row(engine::Entity& card) {
  engine::Entity& slot =
      setting_row(card, 1, "SettingMusic", "Music", "SettingMusicSlot", {kRound, kRound});
  sprite_of("icon_music_off");
  engine::UiButton& button = panel_look::round_button(slot, pink(), "SettingMusic", "icon_music");
  button.entity().add<MusicToggle>().icon = button.entity().get<engine::UiImage>();
}

// A setting whose button reads its word and moves it on to the next.
void add_switch_row(engine::Entity& card, int index, const std::string& name,
                    const std::string& words, std::string_view setting) {
  engine::Entity& slot = setting_row(card, index, name, words, name, kSwitch);
  panel_look::pill_button(slot, green(), "Off");
  auto& flip = slot.add<SettingSwitch>();
  flip.setting = setting;
  // The label is looked up as the first child of the slot, so the pill has to be built before this
  // and its text has to come first. The "Off" it is built with only stands until the switch shows
  // the stored word.
  flip.label = slot.transform().child(0).entity().get<engine::UiText>();
}

// Nothing is forgotten when the button is clicked, only when the pop-up calls back with yes; a no
// leaves the progress as it was.
void ask_to_reset() {
  UIShared_Manager::PopUpPanel1()->Confirmation(
      "Reset progress", "Forget the completed levels of every mode? The settings stay.",
      [](bool yes) {
        if (!yes) return;
        Res_Manager::ResetProgress();
        ResumeStore::ForgetAll();
        engine::Log::info("Progress of every mode reset");
      });
}

void add_back_button(engine::Entity& card, const std::string& name, Show_Hid& panel) {
  // The listener holds a Ref rather than the reference, so it can test that the panel still exists
  // when the click comes. Exit is called only while the panel is showing.
  const engine::Ref<Show_Hid> self = engine::make_ref(panel);
  round(widget(card, name, {1, 0}, {36, -36}, {140, 140}), pink(), "icon_close")
      .add_listener([self] {
        if (self && self->Showing1()) self->Exit();
      });
}

// The lines of the key card: the keys of a run of rows with one effect, and the effect. The
// bottle keys go in two lines, one per row of the keyboard.
struct KeyLine {
  std::string keys;
  std::string words;
};

// Walks the table in runs: k is the first row of a run and end is one past its last. Only
// neighbouring rows are joined, so the order of the table decides the lines, and an action found
// in two separate places gets two of them.
std::vector<KeyLine> key_lines() {
  std::vector<KeyLine> lines;
  const auto& rows = key_table();
  for (std::size_t k = 0; k < rows.size();) {
    std::size_t end = k + 1;
    const auto same = [&](std::size_t j) {
      if (rows[j].action != rows[k].action) return false;
      // Bottles count from 0 and split by tens: 9 / 10 is 0 but 10 / 10 is 1, so bottle 10 starts
      // a new line. A run from 0 to 9 reads "Bottles 1 to 10".
      return rows[k].action != KeyAction::PickBottle || rows[j].bottle / 10 == rows[k].bottle / 10;
    };
    while (end < rows.size() && same(end)) ++end;
    KeyLine line;
    if (rows[k].action == KeyAction::PickBottle) {
      line.keys = key_label(rows[k]) + " ... " + key_label(rows[end - 1]);
      line.words = "Bottles " + std::to_string(rows[k].bottle + 1) + " to " +
                   std::to_string(rows[end - 1].bottle + 1);
    } else {
      // The keypad's Enter reads as Enter, once.
      for (std::size_t j = k; j < end; ++j)
        if (const std::string label = key_label(rows[j]);
            line.keys.find(label) == std::string::npos)
          line.keys += (line.keys.empty() ? "" : ", ") + label;
      // The first row can speak for the run, since its rows share one action.
      line.words = action_words(rows[k]);
    }
    lines.push_back(line);
    // end is at least k + 1, so the loop moves on even when a run is a single row.
    k = end;
  }
  return lines;
}

constexpr float kKeyLineStep = 110;
constexpr float kKeyText = 38;
// The two columns take 480 + 340 = 820 of the key card's width of 1000.
constexpr float kKeysWidth = 480;
constexpr float kWordsWidth = 340;

// The caller passes a function that picks the panel from the holder; it runs only after the holder
// is known to exist, so it may take a plain reference. A panel that is already showing is not
// shown again.
template <class Open>
void open_shared(Open which) {
  const engine::Ref<UIShared_Manager> shared = UIShared_Manager::Instance();
  if (!shared) return;
  const engine::Ref<Show_Hid> panel = which(*shared);
  if (panel && !panel->Showing1()) panel->Show1(true, nullptr);
}

}  // namespace

Show_Hid& build_settings_panel(engine::Entity& canvas) {
  const auto framed =
      panel_look::framed<Show_Hid>(canvas, "SettingsPanel", "Settings", kCard, "Settings");
  engine::Entity& card = framed.card;
  add_sound_row(card);
  add_music_row(card);
  // The last argument has to be a name that PlayerSettings::Choices() lists, because SettingSwitch
  // finds the words by comparing names; with an unknown one a click would change nothing.
  add_switch_row(card, 2, "SettingSymbols", "Colour symbols", "symbols");
  add_switch_row(card, 3, "SettingPourSpeed", "Pour speed", "pour-speed");
  add_switch_row(card, 4, "SettingReducedMotion", "Reduced motion", "reduced-motion");
  add_switch_row(card, 5, "SettingKeyTags", "Bottle keys", "key-tags");
  add_switch_row(card, 6, "SettingDeadEnd", "Dead ends", "dead-end");
  add_switch_row(card, 7, "SettingMissPutsDown", "Tap away drops", "miss-puts-down");
  panel_look::pill_button(panel_look::row(card, "ResetProgressButton",
                                          kFirstRow + kSettingRows * kRowStep + 40, kResetPill),
                          orange(), "Reset progress")
      .add_listener(ask_to_reset);
  add_back_button(card, "SettingsBackButton", framed.panel);
  return framed.panel;
}

Show_Hid& build_keys_card(engine::Entity& canvas) {
  const std::vector<KeyLine> lines = key_lines();
  // The lines start at 250 - 40 = 210, so 10 lines end at 210 + 1100 = 1310 on a card 1410 high;
  // 100 stays free below them however many there are.
  const engine::Vec2 card{1000, kFirstRow + static_cast<float>(lines.size()) * kKeyLineStep + 60};
  const auto framed = panel_look::framed<Show_Hid>(canvas, "KeysPanel", "Keys", card, "Keys");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string name = "KeysLine" + std::to_string(k);
    engine::Entity& row =
        panel_look::row(framed.card, name, kFirstRow - 40 + static_cast<float>(k) * kKeyLineStep,
                        {0, kKeyLineStep});
    text(widget(row, name + "Keys", {0, 0.5f}, {0, 0}, {kKeysWidth, kKeyLineStep}), lines[k].keys,
         kKeyText, kOnCard, true)
        .align = engine::TextAlign::Left;
    auto& words = text(widget(row, name + "Words", {1, 0.5f}, {0, 0}, {kWordsWidth, kKeyLineStep}),
                       lines[k].words, kKeyText * 0.9f, kOnCardSoft);
    words.align = engine::TextAlign::Left;
    // The words have the narrower column, so a long effect wraps instead of running past it.
    words.wrap = true;
  }
  add_back_button(framed.card, "KeysBackButton", framed.panel);
  return framed.panel;
}

void open_settings_panel() {
  open_shared([](UIShared_Manager& s) { return s.settingsPanel; });
}

void open_keys_card() {
  open_shared([](UIShared_Manager& s) { return s.keysPanel; });
}

}  // namespace content
