#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

namespace engine {

// What an animator is playing: the name hash of its current state (0 when none) and how many
// plays of the state's clip have passed, as a fraction (1.0 is one full play). The count goes
// on growing while a one-shot state stays current.
struct StatePlayback {
  int hash = 0;
  float normalized_time = 0;
};

// Plays named states, each a clip, on its entity. It has a single layer. States are played by
// the hash of their name; the same hash function serves for playing and for comparing with
// the current state. Time is scaled game time times the animator's speed, or unscaled time for
// an interface that must still animate while the game clock stands still (a pause panel); a
// disabled animator (or one on an inactive entity) holds its state and pose.
class Animator : public Component {
 public:
  // The name hash of a state name; never 0 for a name in practical use.
  static int name_hash(std::string_view name);

  // Adds a state (replacing one of the same name). A clip with alpha keys gets the entity an
  // AlphaGroup if it has none.
  void add_state(std::string_view name, AnimationClip clip);
  bool has_state(int hash) const;

  // Starts the state from its beginning and shows its first pose at once; time starts to
  // count in the next frame. An unknown hash is logged and nothing changes.
  void play(int hash);
  StatePlayback current_state() const;

  float speed() const { return speed_; }
  // Plays of the clip per play length; 2 plays twice as fast, 0 holds.
  void set_speed(float speed) { speed_ = speed; }

  // True when the animator runs on unscaled time, whatever the time scale.
  bool unscaled_time() const { return unscaled_time_; }
  void set_unscaled_time(bool on) { unscaled_time_ = on; }

  // Moves the current state on by `seconds` of its time and shows the pose; the frame loop
  // calls this after the frame's hooks and routines.
  void advance(float seconds);

 protected:
  void on_create() override;

 private:
  struct State {
    int hash;
    std::string name;
    AnimationClip clip;
  };

  void show_pose();

  std::vector<State> states_;
  int current_ = -1;
  float normalized_ = 0;
  float speed_ = 1;
  bool unscaled_time_ = false;
  std::uint64_t played_frame_ = 0;
  // The offset last added to the local position, taken back out before the next one.
  Vec3 applied_offset_{};
};

}  // namespace engine
