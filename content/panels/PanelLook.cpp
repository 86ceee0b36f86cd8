/*
 * Supplies the parts that framed panels are assembled from. card_panel makes an inactive root with
 * a backdrop and a card under it, animate gives the root its two clips, and the framed template in
 * the header joins them and adds the title. Callers can then place widgets on the card with row
 * and dress them with pill_button or round_button, which draw on an entity the caller has made.
 */
#include "content/panels/PanelLook.h"

#include "content/scenes/GameAssets.h"
#include "content/ui/ClickSound.h"
#include "platform/AnimationClip.h"
#include "platform/Ease.h"
#include "platform/Sprite.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content::panel_look {
namespace {

constexpr engine::Color kBackdrop = engine::Color::hex(0x060820, 0.72f);
constexpr engine::Color kTitle = UiColors::kSkyMiddle;
constexpr float kLabelSidePad = 36;
constexpr float kLabelEndPad = 22;

// Seconds of one play of "Show"; the panel counts as shown after two plays.
constexpr float kShowSeconds = 0.22f;
// "Hide" fades within its first tenth, so the panel is gone after kHideFade seconds.
constexpr float kHideFade = 0.18f;

engine::Entity& child(engine::Entity& parent, const std::string& name) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>();
  return e;
}

std::string texture_of(const char* kind, const UiColors::Tint& tint) {
  return std::string(kind) + tint.name;
}

}  // namespace

// The corner is cut from the picture as a fraction of its size but drawn `border` thick, whatever
// the texture's resolution. A slice of 32 in a texture 128 wide, for example, cuts 0.25 from each
// side.
engine::UiImage& sliced(engine::Entity& e, const std::string& texture, float border) {
  const engine::Sprite sprite = sprite_of(texture);
  auto& image = e.add<engine::UiImage>(texture);
  image.slice = engine::UiImage::Slice{
      {static_cast<float>(sprite.slice) / static_cast<float>(sprite.texture_width),
       static_cast<float>(sprite.slice) / static_cast<float>(sprite.texture_height)},
      border};
  return image;
}

engine::Animator& animate(engine::Entity& panel) {
  auto& animator = panel.add<engine::Animator>();
  animator.set_unscaled_time(true);
  engine::AnimationClip show(kShowSeconds);
  // The pop overshoots: scale goes from 0.86 to 1.03 at 0.154 seconds and settles at 1 at 0.22,
  // while the fade is complete at 0.132.
  show.scale(0, {0.86f, 0.86f, 1})
      .scale(kShowSeconds * 0.7f, {1.03f, 1.03f, 1}, engine::ease::out_quad)
      .scale(kShowSeconds, {1, 1, 1}, engine::ease::in_out_quad)
      .alpha(0, 0)
      .alpha(kShowSeconds * 0.6f, 1, engine::ease::out_quad);
  animator.add_state("Show", std::move(show));
  // The clip lasts 1.8 seconds although its last keys are at 0.18. Keep the factor of 10 when
  // changing kHideFade, since the fade is expected to end at a tenth of the clip.
  engine::AnimationClip hide(kHideFade * 10);
  hide.scale(0, {1, 1, 1})
      .scale(kHideFade, {0.9f, 0.9f, 1}, engine::ease::in_quad)
      .alpha(0, 1)
      .alpha(kHideFade, 0, engine::ease::in_quad);
  animator.add_state("Hide", std::move(hide));
  return animator;
}

engine::Entity& card_panel(engine::Entity& canvas, const std::string& name,
                           const std::string& prefix, engine::Vec2 card_size) {
  // The card must stay a direct child of this root: only the card is returned, and framed finds
  // the root again as its parent.
  engine::Entity& root = canvas.world().create(name, &canvas.transform());
  // Inactive before anything is added, so no hook of the panel runs until it is shown.
  root.set_active(false);
  root.add<engine::UiRect>().stretch();
  auto& dim = *child(root, prefix + "Backdrop").get<engine::UiRect>();
  // A tenth more on each side makes the layer 1.2 times the screen, so at the smallest scale of
  // "Show" it still covers 1.2 * 0.86 = 1.032 of it.
  dim.anchor_min = {-0.1f, -0.1f};
  dim.anchor_max = {1.1f, 1.1f};
  dim.size = {0, 0};
  // Plain colour; as an image it keeps every click from the game beneath.
  dim.entity().add<engine::UiImage>("", kBackdrop);
  engine::Entity& card = child(root, prefix + "Card");
  card.get<engine::UiRect>()->place({0.5f, 0.5f}, {0, 0}, card_size);
  sliced(card, "panel", 96);
  return card;
}

engine::Entity& row(engine::Entity& parent, const std::string& name, float top, engine::Vec2 size) {
  engine::Entity& e = child(parent, name);
  auto& rect = *e.get<engine::UiRect>();
  // With a width, both anchors meet at the middle and size.x is used as it is. With width 0 they
  // span the parent and the size is what is taken off: in a card 860 wide the row gets 860 - 160 =
  // 700.
  rect.anchor_min = {size.x > 0 ? 0.5f : 0, 0};
  rect.anchor_max = {size.x > 0 ? 0.5f : 1, 0};
  // The pivot is on the top edge, so `top` places that edge and a taller row grows downwards only.
  rect.pivot = {0.5f, 0};
  rect.position = {0, top};
  rect.size = {size.x > 0 ? size.x : -2 * kMargin, size.y};
  return e;
}

engine::UiText& title(engine::Entity& card, const std::string& name, const std::string& text) {
  // The title takes 70 to 200 below the card's top, so rows beneath it need a `top` of at least
  // 200.
  auto& label = row(card, name, 70, {0, 130}).add<engine::UiText>(text, 76, kTitle);
  label.bold = true;
  return label;
}

engine::UiButton& pill_button(engine::Entity& slot, const UiColors::Tint& tint,
                              const std::string& label) {
  // One less than half the height, 84 of 170, so the top and bottom edges never meet and a strip
  // of 2 stays between them.
  sliced(slot, texture_of("button_", tint), kButtonHeight / 2 - 1);
  auto& button = slot.add<engine::UiButton>();
  engine::Entity& text = child(slot, slot.name() + "Label");
  text.get<engine::UiRect>()->stretch();
  // The raised face sits a little above the widget's middle; the words keep clear of its
  // round ends and of its top and bottom, shrinking if they must.
  text.get<engine::UiRect>()->position = {0, -6};
  // Taken off the stretched size: in a pill of 600 by 170 the words get 528 by 126.
  text.get<engine::UiRect>()->size = {-2 * kLabelSidePad, -2 * kLabelEndPad};
  auto& words = text.add<engine::UiText>(label, 60, tint.label);
  words.bold = true;
  words.shrink_to_fit = true;
  slot.add<ClickSound>();
  return button;
}

engine::UiButton& round_button(engine::Entity& slot, const UiColors::Tint& tint,
                               const std::string& name, const std::string& icon, bool clicks) {
  sprite_of(texture_of("button_round_", tint));
  slot.add<engine::UiImage>(texture_of("button_round_", tint));
  // The button goes on this inner face, not on the slot, so the returned button's entity is the
  // one called `name` and its UiImage is the icon. Switches that change the icon depend on that.
  engine::Entity& face = child(slot, name);
  face.get<engine::UiRect>()->stretch(28);
  face.get<engine::UiRect>()->position = {0, -8};
  sprite_of(icon);
  face.add<engine::UiImage>(icon);
  auto& button = face.add<engine::UiButton>();
  if (clicks) face.add<ClickSound>();
  return button;
}

}  // namespace content::panel_look
