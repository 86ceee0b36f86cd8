#pragma once
#include <string>

#include "content/art/UiColors.h"
#include "platform/Color.h"
#include "platform/Entity.h"
#include "platform/UiButton.h"
#include "platform/Vec2.h"

namespace content::hud_look {

// The heads-up display's sizes, in reference pixels of the 1080 x 1920 frame. The bars are
// kept low enough to stay clear of the board in a landscape window too, where one reference
// pixel is only 0.375 screen pixels.
inline constexpr float kBarHeight = 150;
// The strip kept free along the bottom edge for the banner advertisement.
inline constexpr float kBannerRoom = 150;
// Space between a bar and the screen edge it sits on, and between the side edges and a bar's
// outer buttons.
inline constexpr float kEdge = 24;
inline constexpr float kLabelSize = 46;

// A new widget `name` under `parent`, its rectangle at the parent's centre until placed.
engine::Entity& widget(engine::Entity& parent, const std::string& name);

// The rounded panel picture on `e`, tinted `face`, its corners `border` reference pixels
// across; it lets clicks through.
void panel_face(engine::Entity& e, engine::Color face, float border);

// A pill button on `slot`, `height` reference pixels high, with an icon in its round left end
// and a bold white label beside it; the icon is "<slot>Icon", the label "<slot>Label".
engine::UiButton& icon_pill(engine::Entity& slot, float height, const UiColors::Tint& tint,
                            const std::string& icon, const std::string& label);

}  // namespace content::hud_look
