/*
 * Builds one burst of confetti, golden sparkles, a flash and a ring as children of a root entity,
 * and hands them to a ConfettiBurst. The builder only sets starting values: each particle gets its
 * renderer first, then its colour, speed, size and life. celebration_template wraps the builder in
 * a template, and the random values are drawn anew each time the builder runs.
 */
#include "content/hud/Celebration.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "components/hud/ConfettiBurst.h"
#include "content/Palette.h"
#include "content/scenes/GameAssets.h"
#include "platform/Entity.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

using components::ConfettiBurst;

namespace {

constexpr int kConfetti = 100;
constexpr int kSparkles = 18;
constexpr engine::Color kGold = engine::Color::hex(0xffe08a);

// The order stacks the pieces within one layer: flash 0, ring 1, sparkles 2 and confetti 3 on top.
engine::Ref<engine::SpriteRenderer> piece(engine::Entity& root, const std::string& name,
                                          std::string_view art, int order) {
  engine::Entity& e = root.world().create(name, &root.transform());
  auto& r = e.add<engine::SpriteRenderer>(sprite_of(art));
  r.set_sorting_layer("Front");
  r.set_order_in_layer(order);
  return engine::make_ref(r);
}

void build_celebration(engine::Entity& root) {
  // A generator of its own, so that a burst never shifts the game's random sequence; each
  // burst of a run still differs from the one before.
  static std::uint32_t bursts = 0;
  std::mt19937 random(0x5eed + bursts++);
  const auto between = [&random](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;

  auto& burst = root.add<ConfettiBurst>();
  burst.flash_colour = kGold;
  burst.flash = piece(root, "Flash", "glow", 0);
  burst.ring = piece(root, "Ring", "ring", 1);

  const auto colours = Palette::Colors();
  for (int k = 0; k < kConfetti; ++k) {
    ConfettiBurst::Particle p;
    p.renderer = piece(root, "Confetti", "confetti", 3);
    p.colour = colours[static_cast<std::size_t>(k) % colours.size()];
    const float a = between(0, kTurn);
    const float speed = between(4, 13);
    // The extra 5 lifts the whole cloud: vertical speeds run from -8 to 18 instead of -13 to 13.
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed + 5};
    p.position = {std::cos(a) * between(0, 0.4f), std::sin(a) * between(0, 0.4f)};
    p.size = between(1.8f, 2.8f);
    p.angle = between(0, 360);
    p.spin = between(-540, 540);
    p.flutter = between(0.8f, 2.2f);
    p.life = between(1.8f, 2.6f);
    burst.particles.push_back(p);
  }
  for (int k = 0; k < kSparkles; ++k) {
    ConfettiBurst::Particle p;
    p.renderer = piece(root, "Sparkle", "sparkle", 2);
    p.colour = kGold;
    // Even steps of 20 degrees, each shifted by at most 0.3 of a step (6 degrees), so neighbours
    // start at least 8 degrees apart.
    const float a = kTurn * (static_cast<float>(k) + between(-0.3f, 0.3f)) / kSparkles;
    const float speed = between(5, 11);
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    // Gravity pulls a sparkle at only 0.15 of its strength, so its path stays nearly straight.
    p.weight = 0.15f;
    p.size = between(1.1f, 1.9f);
    p.angle = between(0, 90);
    p.life = between(0.8f, 1.3f);
    burst.particles.push_back(p);
  }
}

}  // namespace

engine::Template celebration_template() { return {"Celebration", build_celebration}; }

}  // namespace content
