#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/UiCanvas.h"

namespace content {

// With the key-tags setting on, a small tag above each bottle shows the key that picks it
// ("KeyTag0" above the first bottle). On the heads-up display's canvas, so the tags keep
// their size in reference pixels whatever the board's scale.
class KeyTags : public engine::Component {
 public:
  engine::Ref<engine::UiCanvas> canvas;

 protected:
  void on_frame() override;

 private:
  engine::Entity& tag(std::size_t index);

  std::vector<engine::Ref<engine::Entity>> tags_;
};

}  // namespace content
