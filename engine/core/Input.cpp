/*
 * Turns input events, which arrive at any moment, into a state that holds still for a frame. The
 * feed functions collect presses, releases and wheel movement as pending, and begin_frame() moves
 * them into the values the queries read. It must run once a frame, or a press would go on being
 * reported. Blocking hides everything but the position from the queries, while events are still
 * recorded.
 */
#include "platform/Input.h"

#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

struct InputState {
  Vec2 position;
  bool held = false;
  bool down_pending = false, up_pending = false;
  bool went_down = false, went_up = false;
  float wheel_pending = 0, wheel = 0;
  std::set<std::string, std::less<>> keys_held, keys_pending, keys_down;
  bool blocked = false;
};

InputState& state() {
  static InputState s;
  return s;
}

}  // namespace

bool Input::pointer_went_down() { return state().went_down && !state().blocked; }
bool Input::pointer_went_up() { return state().went_up && !state().blocked; }
bool Input::pointer_held() { return state().held && !state().blocked; }
Vec2 Input::pointer_position() { return state().position; }
float Input::wheel() { return state().blocked ? 0 : state().wheel; }
bool Input::key_held(std::string_view key) {
  // keys_down is checked too, so a key pressed and released between two frames still counts as
  // held for one frame.
  return !state().blocked && (state().keys_held.contains(key) || state().keys_down.contains(key));
}
bool Input::key_went_down(std::string_view key) {
  return !state().blocked && state().keys_down.contains(key);
}
bool Input::blocked() { return state().blocked; }
void Input::set_blocked(bool on) { state().blocked = on; }

void Input::begin_frame() {
  auto& s = state();
  s.went_down = std::exchange(s.down_pending, false);
  s.went_up = std::exchange(s.up_pending, false);
  s.wheel = std::exchange(s.wheel_pending, 0.0f);
  s.keys_down = std::exchange(s.keys_pending, {});
}

void Input::feed_pointer_move(Vec2 p) { state().position = p; }
void Input::feed_pointer_down(Vec2 p) {
  auto& s = state();
  s.position = p;
  s.held = true;
  s.down_pending = true;
}
void Input::feed_pointer_up(Vec2 p) {
  auto& s = state();
  s.position = p;
  s.held = false;
  s.up_pending = true;
}
// Movements add up until the next frame: 1 and then 2 give a wheel() of 3.
void Input::feed_wheel(float amount) { state().wheel_pending += amount; }
void Input::feed_key(std::string_view key, bool down) {
  auto& s = state();
  if (down) {
    // A repeated down event for a key already held is no new press.
    if (!s.keys_held.contains(key)) s.keys_pending.emplace(key);
    s.keys_held.emplace(key);
  } else {
    if (auto it = s.keys_held.find(key); it != s.keys_held.end()) s.keys_held.erase(it);
  }
}
// Also lifts a block and returns the position to its default.
void Input::reset() { state() = InputState{}; }

}  // namespace engine
