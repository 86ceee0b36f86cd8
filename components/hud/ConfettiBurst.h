#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Vec2.h"

namespace components {

// A burst of particles where its entity stands: confetti thrown out that tumbles, flutters and
// falls, sparkles that shoot out and twinkle away, and a flash with a widening ring. Each
// particle moves on its own under drag and gravity and fades at the end of its life; when the
// last one is done the entity removes itself.
//
// Distances are in burst units: the burst is scaled so that ten of them span the shorter side
// of the main camera's view, so it fills the screen alike in portrait and landscape.
class ConfettiBurst : public engine::Component {
 public:
  struct Particle {
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Color colour = engine::Color::white();
    engine::Vec2 position;
    // Burst units per second.
    engine::Vec2 velocity;
    // How strongly gravity pulls it: 1 for confetti, 0 for sparkles that only slow down.
    float weight = 1;
    float size = 1;
    float angle = 0;
    // Degrees per second.
    float spin = 0;
    // Turns per second of the flake flipping over (0: it never flips, it twinkles instead).
    float flutter = 0;
    float life = 1;
  };

  std::vector<Particle> particles;
  engine::Ref<engine::SpriteRenderer> flash;
  engine::Ref<engine::SpriteRenderer> ring;
  engine::Color flash_colour = engine::Color::white();
  // Burst units per second squared, downward.
  float gravity = 9;
  // The share of its speed a particle keeps after one second.
  float drag = 0.25f;

  // Seconds since the burst began.
  float age() const { return age_; }

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  // Puts every piece where it is at the current age.
  void Show();

  float age_ = 0;
  float end_ = 0;
};

}  // namespace components
