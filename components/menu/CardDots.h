#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/UiImage.h"

namespace components {

// A row of dots under the front screen's cards; the dot of the card on show is lit.
class CardDots : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Entity>> cards;
  std::vector<engine::Ref<engine::UiImage>> dots;

 protected:
  void on_frame() override;
};

}  // namespace components
