#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/System.h"
#include "platform/Tween.h"

namespace engine {

class World;

// Identifies one started tween.
struct TweenId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// Runs the started tweens after the frame's hooks and routines, on scaled time. A tween
// started during a frame makes its first change in the next frame, and a frame that
// overshoots the end still applies the exact end value.
class TweenSystem : public System {
 public:
  // The world's tween system, added to the world the first time it is asked for.
  static TweenSystem& of(World& world);

  // Starts a tween: its Begin runs now, its first change comes in the next frame.
  TweenId start(const Tween& tween);
  // Ends a tween where it is, without its completion.
  void stop(TweenId id);
  bool running(TweenId id) const;
  std::size_t running_count() const;

  void late(World& world) override;
  // A running tween wants every frame.
  double seconds_until_due() const override;

 private:
  struct Running {
    TweenId id;
    Tween tween;
    Tween::Apply apply;
    std::uint64_t start_frame;
    double elapsed = 0;
    bool over = false;
  };

  void advance(Running& r);

  std::vector<std::unique_ptr<Running>> running_;
  std::uint64_t next_id_ = 1;
};

}  // namespace engine
