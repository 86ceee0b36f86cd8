#pragma once
#include <string>

#include "content/art/UiColors.h"
#include "content/panels/PanelLook.h"
#include "platform/Color.h"
#include "platform/Entity.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "platform/Vec2.h"

// The menu's look: one type scale, the colours of the interface art, pill and round buttons
// with icons and labels that click when the sound switch is on. Sizes are reference pixels
// of the 1080x1920 portrait frame.
namespace content::menu_look {

// Type scale.
inline constexpr float kDisplayText = 190;
inline constexpr float kTitleText = 76;
inline constexpr float kButtonText = 60;
inline constexpr float kBodyText = 46;
inline constexpr float kCaptionText = 38;

// On the dark backdrop.
inline constexpr engine::Color kOnSky = engine::Color::white();
inline constexpr engine::Color kOnSkySoft = engine::Color::hex(0xc9c8ff);
// On the white cards.
inline constexpr engine::Color kOnCard = UiColors::kSkyMiddle;
inline constexpr engine::Color kOnCardSoft = engine::Color::hex(0x5d6199);

// A child widget of fixed size; `anchor` is also its pivot (see UiRect::place).
engine::Entity& widget(engine::Entity& parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size);
// A child widget filling its parent less `inset` on every side.
engine::Entity& filling(engine::Entity& parent, const std::string& name, float inset = 0);
// A child widget spanning the parent's rectangle between two points given as fractions of it.
engine::Entity& between(engine::Entity& parent, const std::string& name, engine::Vec2 from,
                        engine::Vec2 to);

engine::UiText& text(engine::Entity& e, const std::string& words, float size, engine::Color color,
                     bool bold = false);
// A picture of the art catalogue that only decorates: clicks pass to what it lies on.
engine::UiImage& picture(engine::Entity& e, const std::string& texture,
                         engine::Color tint = engine::Color::white());
// A nine-sliced picture, as the shared panels draw theirs.
using panel_look::sliced;

// A raised pill button on `e`, which keeps its size: an optional icon ("" for none) at the
// left and a bold label "<name>Label". Both sit on the raised face, above the edge.
engine::UiButton& pill(engine::Entity& e, const UiColors::Tint& tint, const std::string& icon,
                       const std::string& label, float label_size = kButtonText);
// A round button on `e` showing `icon` ("<name>Icon"); without `clicks` the caller adds the
// click sound itself, after its own click receivers.
engine::UiButton& round(engine::Entity& e, const UiColors::Tint& tint, const std::string& icon,
                        bool clicks = true);

// Plays the click sound whenever the button on `e` is clicked and sound is on.
void click_sound(engine::Entity& e);

inline const UiColors::Tint& green() { return UiColors::kButtonTints[0]; }
inline const UiColors::Tint& blue() { return UiColors::kButtonTints[1]; }
inline const UiColors::Tint& orange() { return UiColors::kButtonTints[2]; }
inline const UiColors::Tint& pink() { return UiColors::kButtonTints[3]; }

}  // namespace content::menu_look
