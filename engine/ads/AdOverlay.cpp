/*
 * Shows simulated advertisements on a canvas of its own: a modal card that stops time and blocks
 * input, and a banner strip that does neither. Opening a card saves the input block and the time
 * scale, closing it puts them back, and card_format_ tells whether a card is up. While one is,
 * ordinary input is blocked, so route_pointer has to run each frame for the card to receive
 * clicks. Entities are held as Refs and tested before use, since they may be gone by then.
 */
#include "engine/ads/AdOverlay.h"

#include <utility>

#include "engine/ui/UiHit.h"
#include "engine/ui/UiLayout.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace engine {
namespace {

// Above any canvas a scene or a kept panel could use.
constexpr int kOverlayOrder = 1'000'000;

constexpr Color kBackdrop{0, 0, 0, 0.82f};
constexpr Color kCard = Color::hex(0xF4F5F8);
constexpr Color kLabelBand = Color::hex(0xFFC21A);
constexpr Color kInk = Color::hex(0x1B1F2A);
constexpr Color kCloseButton = Color::hex(0x2B3142);
constexpr Color kBannerStrip = Color::hex(0x23324A);

// Banner leaves the switch for the final return, so every path yields a title.
const char* title_of(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::AppOpen:
      return "App open";
    case AdFormat::Banner:
      break;
  }
  return "Banner";
}

Entity& widget(World& world, Entity& parent, std::string name, Vec2 anchor, Vec2 position,
               Vec2 size) {
  Entity& e = world.create(std::move(name), &parent.transform());
  e.add<UiRect>(anchor, position, size);
  return e;
}

UiText& label(World& world, Entity& parent, std::string name, Vec2 position, Vec2 size,
              std::string text, float letters, bool bold) {
  auto& t = widget(world, parent, std::move(name), {0.5f, 0}, position, size)
                .add<UiText>(std::move(text), letters, kInk);
  t.bold = bold;
  t.wrap = true;
  return t;
}

}  // namespace

AdOverlay::AdOverlay(World& world) : world_(world) {}

AdOverlay::~AdOverlay() {
  // A test that ends with an advertisement up must not leave the next one without input.
  if (card_format_) Input::set_blocked(input_was_blocked_);
  // A live canvas means its world is live too.
  if (Entity* c = canvas_.get()) world_.destroy(*c);
}

// Made at first need, and again if the earlier canvas has gone. It is kept across scenes so that a
// scene change does not take the advertisement away.
Entity& AdOverlay::canvas() {
  if (!canvas_) {
    Entity& e = world_.create("AdCanvas");
    e.add<UiCanvas>().order = kOverlayOrder;
    e.keep_across_scenes();
    canvas_ = e.ref();
  }
  return *canvas_;
}

void AdOverlay::open_card(AdFormat format, CardActions actions) {
  // A card still open is closed first, which restores the game's own input block and time scale.
  // Otherwise the values saved below would be those of the old card, and closing the new one would
  // leave time at 0.
  close_card();
  Entity& root = widget(world_, canvas(), "AdCard", {0.5f, 0.5f}, {0, 0}, {0, 0});
  root.get<UiRect>()->stretch();
  build_card(root, format, std::move(actions));
  card_ = root.ref();
  card_format_ = format;
  input_was_blocked_ = Input::blocked();
  Input::set_blocked(true);
  scale_before_ = Time::scale();
  Time::set_scale(0);
}

void AdOverlay::build_card(Entity& root, AdFormat format, CardActions actions) {
  root.add<UiImage>("", kBackdrop);
  Entity& card = widget(world_, root, "AdBody", {0.5f, 0.5f}, {0, 0}, {880, 1240});
  card.add<UiImage>("", kCard);
  card.add<UiClickReceiver>(std::move(actions.click));

  Entity& band = widget(world_, card, "AdLabel", {0.5f, 0}, {0, 0}, {880, 170});
  band.add<UiImage>("", kLabelBand);
  // The band lies over the card, so it lets presses through to the card's click receiver.
  band.get<UiImage>()->catches_clicks = false;
  band.add<UiText>("TEST AD", 104, kInk).bold = true;

  label(world_, card, "AdTitle", {0, 230}, {800, 90}, title_of(format), 64, true);
  label(world_, card, "AdText", {0, 360}, {760, 300},
        "A test advertisement of the simulated ad network. No real advertisement was asked for.",
        42, false);
  // Starts empty; the kept Ref lets set_countdown_text fill it in later.
  countdown_ = make_ref(label(world_, card, "AdCountdown", {0, 720}, {800, 90}, "", 54, true));

  Entity& close = widget(world_, card, "AdCloseButton", {0.5f, 1}, {0, -60}, {480, 140});
  close.add<UiImage>("", kCloseButton);
  close.add<UiButton>().add_listener(std::move(actions.close));
  close.add<UiText>("Close", 58, Color::white()).bold = true;
}

void AdOverlay::close_card() {
  // With no card up there are no saved values to restore, so a repeated close must change nothing.
  if (!card_format_) return;
  if (Entity* card = card_.get()) {
    // Hidden first, so that its disappearance does not depend on when the destruction takes
    // effect.
    card->set_active(false);
    world_.destroy(*card);
  }
  card_ = {};
  countdown_ = {};
  // A press begun on this card must not be completed on the next one.
  pressed_ = {};
  card_format_.reset();
  Input::set_blocked(input_was_blocked_);
  Time::set_scale(scale_before_);
}

void AdOverlay::set_countdown_text(const std::string& text) {
  if (UiText* t = countdown_.get()) t->text = text;
}

void AdOverlay::build_banner(std::function<void()> click) {
  // A new banner replaces the old one and stays hidden until show_banner turns it on.
  remove_banner();
  Entity& strip = widget(world_, canvas(), "AdBanner", {0.5f, 1}, {0, 0}, {960, 150});
  strip.add<UiImage>("", kBannerStrip);
  strip.add<UiClickReceiver>(std::move(click));
  strip.add<UiText>("TEST AD  -  banner", 46, kLabelBand).bold = true;
  strip.set_active(false);
  banner_ = strip.ref();
}

void AdOverlay::show_banner(bool on) {
  if (Entity* strip = banner_.get()) strip->set_active(on);
}

bool AdOverlay::banner_shown() const {
  const Entity* strip = banner_.get();
  // A banner under an inactive parent counts as not shown, even if it was itself switched on.
  return strip && strip->active_in_hierarchy();
}

void AdOverlay::remove_banner() {
  if (Entity* strip = banner_.get()) world_.destroy(*strip);
  banner_ = {};
}

void AdOverlay::route_pointer() {
  if (!card_format_) return;
  // The block keeps the board and the panels out; only we look past it, and only for as
  // long as it takes to read this frame's pointer.
  Input::set_blocked(false);
  const bool down = Input::pointer_went_down();
  const bool up = Input::pointer_went_up();
  const Vec2 at = Input::pointer_position();
  // Set to true outright, not to the saved value, because a card is open here and its block must
  // hold.
  Input::set_blocked(true);
  if (!down && !up) return;

  Entity* handler = UiHit::handler_of(UiHit::topmost(UiLayout::nodes(world_), at));
  // A press that lands on nothing clears the record, so its release cannot click. When press and
  // release fall in the same frame, both steps run in turn and still make a click.
  if (down) pressed_ = handler ? handler->ref() : Ref<Entity>{};
  if (!up) return;
  // The record is emptied before the click runs, because the click may close this card or open
  // another.
  Entity* target = std::exchange(pressed_, {}).get();
  // Both ends of the press must meet the same handler: pressing Close and releasing over the card
  // body clicks neither.
  if (target && target == handler && UiHit::clickable(*target)) UiHit::click(*target);
}

}  // namespace engine
