/*
 * Plays a burst from its particle list: on_create fits it to the view and works out when it ends,
 * on_frame ages and moves the particles, and Show poses everything from age_. The particles must
 * be filled in before on_create, which takes the end from their lives. Once the age reaches that
 * end, the component destroys its own entity.
 */
#include "content/hud/ConfettiBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/scenes/BurstLook.h"
#include "platform/Camera.h"
#include "platform/Ease.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace content {
namespace {

using burst_look::faded;
using burst_look::pose;

constexpr float kSpan = 10;
constexpr float kFlashSeconds = 0.5f;
constexpr float kRingSeconds = 0.7f;
// A particle fades over the last part of its life.
constexpr float kFadeShare = 0.35f;

}  // namespace

void ConfettiBurst::on_create() {
  if (burst_look::stilled(entity())) return;
  if (const engine::Ref<engine::Camera> eye = engine::Camera::main()) {
    // The shorter side of the view counts as 10 units: a view 30 wide and 20 high gives a scale of
    // 2.
    const float fit = std::min(eye->view_width(), eye->view_height()) / kSpan;
    transform().set_local_scale({fit, fit, 1});
  }
  end_ = std::max(kFlashSeconds, kRingSeconds);
  for (const Particle& p : particles) end_ = std::max(end_, p.life);
  Show();
}

void ConfettiBurst::on_frame() {
  const float dt = engine::Time::delta();
  age_ += dt;
  if (age_ >= end_) {
    world().destroy(entity());
    return;
  }
  // drag is the share of speed kept after one second, so the slowing does not depend on the frame
  // rate: with 0.25, half a second keeps 0.5, whether in one frame or ten.
  const float keep = std::pow(drag, dt);
  for (Particle& p : particles) {
    p.velocity = p.velocity * keep;
    p.velocity.y -= gravity * p.weight * dt;
    p.position = p.position + p.velocity * dt;
    p.angle += p.spin * dt;
  }
  Show();
}

void ConfettiBurst::Show() {
  if (flash) {
    const float t = std::clamp(age_ / kFlashSeconds, 0.0f, 1.0f);
    const float s = 2 + 8 * engine::ease::out_quad(t);
    pose(flash, {}, {s, s}, 0, faded(flash_colour, 0.9f * (1 - t) * (1 - t)));
  }
  if (ring) {
    const float t = std::clamp(age_ / kRingSeconds, 0.0f, 1.0f);
    const float s = 1 + 11 * engine::ease::out_quad(t);
    pose(ring, {}, {s, s}, 0, faded(flash_colour, 0.7f * (1 - t)));
  }
  for (const Particle& p : particles) {
    if (!p.renderer) continue;
    const float k = std::clamp(age_ / p.life, 0.0f, 1.0f);
    // Full until 0.65 of the life, then a straight fall to 0: at 0.825 the fade is 0.5.
    const float fade = k < 1 - kFadeShare ? 1.0f : (1 - k) / kFadeShare;
    // One full circle a second. A flake's width swings between 0.25 and 1 of its size; a sparkle
    // swings between 0.2 and 1, with its angle as the phase so that sparkles twinkle out of step.
    const float turn = 2 * std::numbers::pi_v<float> * age_;
    // A flake shows its edge as it flips over; a sparkle swells and shrinks as it twinkles.
    const engine::Vec2 scale =
        p.flutter > 0
            ? engine::Vec2{p.size * (0.25f + 0.75f * std::abs(std::cos(turn * p.flutter))), p.size}
            : engine::Vec2{p.size, p.size} * (0.6f + 0.4f * std::sin(turn * 1.5f + p.angle));
    pose(p.renderer, p.position, scale, p.angle, faded(p.colour, fade));
  }
}

}  // namespace content
