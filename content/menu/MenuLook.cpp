#include "content/menu/MenuLook.h"

#include "content/scenes/GameAssets.h"
#include "content/ui/ClickSound.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content::menu_look {
namespace {

// The pill and round faces are raised: their edge takes the lowest part of the picture, so
// what sits on the face is drawn a little above the widget's middle.
constexpr float kFaceLift = 0.035f;

}  // namespace

engine::Entity& widget(engine::Entity& parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>().place(anchor, position, size);
  return e;
}

engine::Entity& filling(engine::Entity& parent, const std::string& name, float inset) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>().stretch(inset);
  return e;
}

engine::Entity& between(engine::Entity& parent, const std::string& name, engine::Vec2 from,
                        engine::Vec2 to) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  auto& rect = e.add<engine::UiRect>();
  rect.anchor_min = from;
  rect.anchor_max = to;
  rect.size = {0, 0};
  return e;
}

engine::UiText& text(engine::Entity& e, const std::string& words, float size, engine::Color color,
                     bool bold) {
  auto& t = e.add<engine::UiText>(words, size, color);
  t.bold = bold;
  return t;
}

engine::UiImage& picture(engine::Entity& e, const std::string& texture, engine::Color tint) {
  sprite_of(texture);
  auto& image = e.add<engine::UiImage>(texture, tint);
  image.catches_clicks = false;
  return image;
}

engine::UiButton& pill(engine::Entity& e, const UiColors::Tint& tint, const std::string& icon,
                       const std::string& label, float label_size) {
  const engine::Vec2 size = e.get<engine::UiRect>()->size;
  const float h = size.y;
  sliced(e, std::string("button_") + tint.name, h / 2 - 1);
  auto& button = e.add<engine::UiButton>();
  const float lift = -h * kFaceLift * 2;
  // The label is centred in the room the icon leaves, with a margin of the same size at the
  // right, so a label without an icon sits in the middle.
  float left = h * 0.35f;
  float right = left;
  if (!icon.empty()) {
    const float side = h * 0.46f;
    const float margin = h * 0.32f;
    picture(widget(e, e.name() + "Icon", {0, 0.5f}, {margin, lift}, {side, side}), icon,
            tint.label);
    left = margin + side;
    right = margin;
  }
  engine::Entity& words = filling(e, e.name() + "Label");
  auto& rect = *words.get<engine::UiRect>();
  rect.size = {-left - right, 0};
  rect.position = {(left - right) / 2, lift};
  text(words, label, label_size, tint.label, true).shrink_to_fit = true;
  click_sound(e);
  return button;
}

engine::UiButton& round(engine::Entity& e, const UiColors::Tint& tint, const std::string& icon,
                        bool clicks) {
  const float side = e.get<engine::UiRect>()->size.y;
  picture(e, std::string("button_round_") + tint.name).catches_clicks = true;
  auto& button = e.add<engine::UiButton>();
  engine::Entity& mark = widget(e, e.name() + "Icon", {0.5f, 0.5f}, {0, -side * kFaceLift},
                                {side * 0.55f, side * 0.55f});
  picture(mark, icon);
  if (clicks) click_sound(e);
  return button;
}

void click_sound(engine::Entity& e) { e.add<ClickSound>(); }

}  // namespace content::menu_look
