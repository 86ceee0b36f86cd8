#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/AdFormat.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

namespace engine {

class World;

// The test advertisements as the player sees them: a canvas above every other one, kept
// across scenes, with the banner strip at the bottom centre and, while a full-screen
// advertisement is up, a card that covers the whole screen.
//
// While the card is up the game gets no input and its clock stands still; the card's own
// close button and body are reached by reading the pointer here, past the block.
class AdOverlay {
 public:
  struct CardActions {
    std::function<void()> close;
    std::function<void()> click;
  };

  explicit AdOverlay(World& world);
  ~AdOverlay();
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  // Puts up the card of `format`, blocks the game's input and stops its clock.
  void open_card(AdFormat format, CardActions actions);
  // Takes the card down and gives the game back its input and its clock as they were.
  void close_card();
  std::optional<AdFormat> card() const { return card_format_; }
  // The line under the title of a rewarded card (its countdown).
  void set_countdown_text(const std::string& text);

  // The banner strip: built hidden, then shown or hidden; a tap on it runs `click`.
  void build_banner(std::function<void()> click);
  void show_banner(bool on);
  bool banner_shown() const;
  void remove_banner();

  // Clicks the card's widgets for a pointer that went down and came up on the same one.
  void route_pointer();

 private:
  Entity& canvas();
  void build_card(Entity& root, AdFormat format, CardActions actions);

  World& world_;
  Ref<Entity> canvas_;
  Ref<Entity> banner_;
  Ref<Entity> card_;
  Ref<UiText> countdown_;
  Ref<Entity> pressed_;
  std::optional<AdFormat> card_format_;
  bool input_was_blocked_ = false;
  float scale_before_ = 1;
};

}  // namespace engine
