#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Vec2.h"

namespace components {

// A short celebration where its entity stands: a flash of light, a widening ring and
// sparkles flying outward while they twinkle and fade. The entity removes itself at the end.
class SparkleBurst : public engine::Component {
 public:
  // One sparkle: where it flies (direction times reach), how big it gets, how far it turns,
  // and how long after the start it sets off.
  struct Spark {
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Vec2 direction;
    float reach = 1;
    float size = 1;
    float turn = 0;
    float delay = 0;
  };

  engine::Ref<engine::SpriteRenderer> glow;
  engine::Ref<engine::SpriteRenderer> ring;
  std::vector<Spark> sparks;
  engine::Color tint = engine::Color::white();
  // Seconds from the flash to the end.
  float duration = 1;
  // The scale of the whole burst.
  float size = 1;

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  // Lays every piece out for the time since the start.
  void Show();

  float age_ = 0;
};

}  // namespace components
