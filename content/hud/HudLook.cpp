/*
 * Builds heads-up display widgets from entities and canvas components: a bare rectangle, a sliced
 * panel face, and a pill button with an icon. icon_pill lets panel_look make the button and its
 * label, then adds the icon and lays the label out again in proportion to the given height.
 */
#include "content/hud/HudLook.h"

#include "content/panels/PanelLook.h"
#include "content/scenes/GameAssets.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/World.h"

namespace content::hud_look {

engine::Entity& widget(engine::Entity& parent, const std::string& name) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>();
  return e;
}

void panel_face(engine::Entity& e, engine::Color face, float border) {
  const engine::Sprite picture = sprite_of("panel");
  auto& image = e.add<engine::UiImage>("panel", face);
  // The sprite gives its slice in pixels, but the image wants fractions of the texture: a slice of
  // 32 in a 128 x 64 texture becomes 0.25 across and 0.5 down.
  image.slice = engine::UiImage::Slice{
      {static_cast<float>(picture.slice) / static_cast<float>(picture.texture_width),
       static_cast<float>(picture.slice) / static_cast<float>(picture.texture_height)},
      border};
  image.catches_clicks = false;
}

engine::UiButton& icon_pill(engine::Entity& slot, float height, const UiColors::Tint& tint,
                            const std::string& icon, const std::string& label) {
  engine::UiButton& button = panel_look::pill_button(slot, tint, label);
  const float icon_size = height * 0.48f;
  // The icon sits in the pill's round left end; the label takes the rest of the face.
  const float icon_room = height * 0.72f;
  // Room to spare at the round right end, and above and below the letters on the face.
  const float right_pad = height * 0.3f;
  const float face_pad = height * 0.22f;
  engine::Entity& picture = widget(slot, slot.name() + "Icon");
  picture.get<engine::UiRect>()->place({0, 0.5f}, {height * 0.2f, -6}, {icon_size, icon_size});
  sprite_of(icon);
  picture.add<engine::UiImage>(icon, tint.label).catches_clicks = false;
  // The label already exists under the slot, made by pill_button, and is used unchecked.
  const engine::Ref<engine::UiText> words = slot.get_in_children<engine::UiText>(true);
  const engine::Ref<engine::UiRect> room = words->entity().get<engine::UiRect>();
  // A negative size is an inset from the stretched face. At height 150 the label loses 108 + 45 in
  // width and moves 31.5 right, which leaves 108 for the icon and 45 at the right end.
  room->size = {-(icon_room + right_pad), -2 * face_pad};
  room->position = {(icon_room - right_pad) * 0.5f, -6};
  words->size = kLabelSize;
  return button;
}

}  // namespace content::hud_look
