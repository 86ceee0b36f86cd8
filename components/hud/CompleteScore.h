#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

namespace components {

// Puts what the win earned on the completion panel as soon as it shows: the stars, the
// pours against par, and the level's best with "New best!" when this win beat it. It sits on
// the panel's card, which is active only while the panel shows.
class CompleteScore : public engine::Component {
 public:
  // In order, left to right; the first so many take `earned`, the rest `missing`.
  std::vector<engine::Ref<engine::UiImage>> stars;
  engine::Ref<engine::UiText> moves;
  engine::Ref<engine::UiText> best;
  engine::Ref<engine::Entity> newBest;
  engine::Color earned;
  engine::Color missing;

  // The stars the panel shows as earned.
  int Earned() const;

 protected:
  void on_enable() override { Fill(); }
  void on_frame() override { Fill(); }

 private:
  // Once per win; until the board has its result, the panel shows no star earned.
  void Fill();

  bool filled_ = false;
};

}  // namespace components
