/*
 * Each frame, projects the top of every bottle's area through the board's camera and stands a key
 * tag there, in canvas units. Tags are made on first need and kept in tags_, where a tag's index
 * is its bottle's index; surplus ones are switched off, not destroyed. If the setting is off, or
 * the canvas, board or camera is absent, no tags are wanted and the existing ones are hidden.
 */
#include "content/hud/KeyTags.h"

#include <string>

#include "components/hud/KeyTable.h"
#include "content/menu/MenuLook.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/BoxArea.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"

namespace content {
namespace {

constexpr engine::Vec2 kTag{64, 64};
constexpr float kTagText = 40;
constexpr float kAboveGlass = 12;
constexpr engine::Color kTagFace = engine::Color::hex(0x0b0f2e, 0.8f);

// The key that picks the bottle at `index`, as the tag writes it.
std::string key_of(std::size_t index) {
  for (const components::KeyBinding& row : components::key_table())
    if (row.action == components::KeyAction::PickBottle && row.bottle == static_cast<int>(index))
      return components::key_label(row);
  // Empty means that no key picks this bottle; on_frame then shows no tag for it.
  return {};
}

}  // namespace

engine::Entity& KeyTags::tag(std::size_t index) {
  // Fills every gap up to the index, so asking for tag 3 when only tag 0 exists makes 1, 2 and 3.
  // Name and key both come from the current count, so the push must stay last. The key is written
  // once, at creation.
  while (tags_.size() <= index) {
    const std::string name = "KeyTag" + std::to_string(tags_.size());
    engine::Entity& face = menu_look::widget(entity(), name, {0, 0}, {0, 0}, kTag);
    // Pivot at the middle of the bottom edge, so the tag stands on the point it is given.
    face.get<engine::UiRect>()->pivot = {0.5f, 1};
    sprite_of("circle");
    face.add<engine::UiImage>("circle", kTagFace).catches_clicks = false;
    engine::Entity& label = menu_look::filling(face, name + "Key");
    menu_look::text(label, key_of(tags_.size()), kTagText, engine::Color::white(), true);
    tags_.push_back(face.ref());
  }
  return *tags_[index];
}

void KeyTags::on_frame() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  const bool on =
      canvas && board && board->_camera && PlayerSettings::IsOn(PlayerSettings::Toggle::KeyTags);
  // Zero also keeps the second loop from touching a null board.
  const std::size_t wanted = on ? board->Holders().size() : 0;
  for (std::size_t k = 0; k < tags_.size(); ++k)
    if (tags_[k]) tags_[k]->set_active(k < wanted && !key_of(k).empty());
  for (std::size_t k = 0; k < wanted; ++k) {
    const engine::Ref<Bottle_Holder>& holder = board->Holders()[k];
    const engine::Ref<engine::BoxArea> area =
        holder ? holder->entity().get<engine::BoxArea>() : nullptr;
    if (!area || key_of(k).empty()) continue;
    const engine::Bounds b = area->bounds();
    const engine::Vec2 top =
        board->_camera->world_to_screen({b.center.x, b.center.y + b.extents.y, 0});
    engine::Entity& face = tag(k);
    face.set_active(true);
    // Dividing by the scale turns screen pixels into reference pixels: at scale 0.5, a glass top
    // at 300 becomes 600, and the tag's bottom edge lies at 588.
    face.get<engine::UiRect>()->position =
        top * (1 / canvas->scale()) - engine::Vec2{0, kAboveGlass};
  }
}

}  // namespace content
