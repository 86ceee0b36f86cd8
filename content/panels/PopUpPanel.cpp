/*
 * Builds the pop-up panel as an empty form: title, message and button labels all start blank. The
 * Pop_Panel is given Refs to the title, the message and the buttons, which is how it can reach
 * them once the panel is built. The buttons stand in a grid row whose columns CentredRow keeps
 * equal to the number of active slots.
 */
#include "content/panels/PopUpPanel.h"

#include <string>

#include "components/panels/CentredRow.h"
#include "content/panels/PanelLook.h"
#include "platform/UiGridLayout.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {

using components::CentredRow;

namespace {

constexpr engine::Vec2 kCard{920, 800};
constexpr engine::Color kMessage = engine::Color::hex(0x474b82);
// Slot 0 answers "Ok" and "No", slot 1 "Yes".
constexpr const UiColors::Tint* kSlotTints[kPopUpSlots] = {
    &UiColors::kButtonTints[1], &UiColors::kButtonTints[0], &UiColors::kButtonTints[2]};

}  // namespace

Pop_Panel& build_pop_up_panel(engine::Entity& canvas) {
  const auto framed = panel_look::framed<Pop_Panel>(canvas, "PopUpPanel", "Popup", kCard, "");
  Pop_Panel& pop = framed.panel;
  engine::Entity& card = framed.card;
  pop._titleTxt = engine::make_ref(framed.title);

  // Between the title and the buttons.
  constexpr float kMessageTop = 230;
  constexpr float kButtonsBottom = 70;
  // The height is what the other parts leave: 800 - 230 - 70 - 170 - 40 = 290, the 40 being the
  // gap above the buttons.
  engine::Entity& message =
      panel_look::row(card, "PopupMessage", kMessageTop,
                      {0, kCard.y - kMessageTop - kButtonsBottom - panel_look::kButtonHeight - 40});
  auto& words = message.add<engine::UiText>("", 52, kMessage);
  words.wrap = true;
  pop._messageTxt = engine::make_ref(words);

  engine::Entity& buttons =
      panel_look::row(card, "PopupButtons", kCard.y - kButtonsBottom - panel_look::kButtonHeight,
                      {0, panel_look::kButtonHeight});
  auto& grid = buttons.add<engine::UiGridLayout>();
  grid.cell = {260, panel_look::kButtonHeight};
  grid.spacing = {40, 0};
  grid.columns = kPopUpSlots;
  buttons.add<CentredRow>();
  // Slots are created in index order, so _buttons[i] is "PopupButton" plus i. A higher kPopUpSlots
  // needs a further entry in kSlotTints, or the tint dereferenced here is null.
  for (int i = 0; i < kPopUpSlots; ++i) {
    engine::Entity& slot =
        buttons.world().create("PopupButton" + std::to_string(i), &buttons.transform());
    slot.add<engine::UiRect>();
    pop._buttons.push_back(engine::make_ref(panel_look::pill_button(slot, *kSlotTints[i], "")));
  }
  return pop;
}

}  // namespace content
