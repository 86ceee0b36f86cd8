#pragma once
#include <string>

#include "content/art/UiColors.h"
#include "platform/Animator.h"
#include "platform/Entity.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "platform/Vec2.h"

namespace content {

// The look the shared panels have in common: a dimmed backdrop over the whole screen that
// swallows clicks, a rounded white card, a bold title, pill and round buttons, and the "Show"
// and "Hide" animations (a short pop and fade in; a fade out done in the first tenth of the
// "Hide" clip, which is when a hiding panel goes away).
namespace panel_look {

// The panel's animator with its "Show" and "Hide" states, on unscaled time so that a panel
// still opens and closes while the game clock stands still.
engine::Animator& animate(engine::Entity& panel);
// A hidden full-screen panel `name` under `canvas` with the dim layer "<prefix>Backdrop" and
// the centred card "<prefix>Card" of `card_size`; returns the card. The dim layer reaches past
// the screen edges so that the pop's smaller scale never uncovers them.
engine::Entity& card_panel(engine::Entity& canvas, const std::string& name,
                           const std::string& prefix, engine::Vec2 card_size);
// A bold title along the top of a card.
engine::UiText& title(engine::Entity& card, const std::string& name, const std::string& text);

template <class Panel>
struct Framed {
  Panel& panel;
  engine::Entity& card;
  engine::UiText& title;
};

// The panel component `Panel` on a card panel (above), animated, with the title
// "<prefix>Title" at the top of its card.
template <class Panel>
Framed<Panel> framed(engine::Entity& canvas, const std::string& name, const std::string& prefix,
                     engine::Vec2 card_size, const std::string& title_text) {
  engine::Entity& card = card_panel(canvas, name, prefix, card_size);
  engine::Entity& root = card.transform().parent()->entity();
  Panel& panel = root.add<Panel>();
  panel.anim1 = engine::make_ref(animate(root));
  return {panel, card, title(card, prefix + "Title", title_text)};
}

// A nine-sliced picture of the art catalogue on `e`, its edges drawn `border` reference pixels
// thick, so a rounded face keeps its corners at any size.
engine::UiImage& sliced(engine::Entity& e, const std::string& texture, float border);
// A widget whose top edge sits `top` below its parent's, centred across it; width 0 takes the
// parent's width less `kMargin` on either side.
engine::Entity& row(engine::Entity& parent, const std::string& name, float top, engine::Vec2 size);
// A pill button filling `slot`, with a label child named after it plus "Label"; its clicks are
// heard (ClickSound).
engine::UiButton& pill_button(engine::Entity& slot, const UiColors::Tint& tint,
                              const std::string& label);
// A round face in `slot` with a button named `name` on it showing `icon`; its clicks are heard
// unless `clicks` is false (a switch that adds its own ClickSound after itself).
engine::UiButton& round_button(engine::Entity& slot, const UiColors::Tint& tint,
                               const std::string& name, const std::string& icon,
                               bool clicks = true);

// Space kept free between a card's edges and its content.
inline constexpr float kMargin = 80;
// Height of a button's widget; the raised face drawn in it is a little lower.
inline constexpr float kButtonHeight = 170;

}  // namespace panel_look
}  // namespace content
