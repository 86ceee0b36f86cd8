#pragma once
#include <memory>
#include <vector>

#include "engine/audio/HeadlessAudio.h"
#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "newscrepts/Level_Manager.h"
#include "platform/IntVec2.h"
#include "platform/Vec2.h"
#include "tests/support/Harness.h"

namespace board_test {

using Units = std::vector<std::vector<int>>;

// The level catalogue of the shipped level files, as the splash makes it, for the progress
// that a win writes.
void build_catalogue_scene(engine::World& world);

struct Setup {
  float frame_seconds = 1.0f / 60.0f;
  engine::IntVec2 screen{540, 960};
};

// A game scene playing one level, in a headless session (540 x 960 unless told).
class BoardSession {
 public:
  // Plays level 1 of Easy made of `columns`, the extra bottle's last.
  explicit BoardSession(Units columns, Setup setup = {});
  // Plays level `no` of the mode's shipped level file.
  BoardSession(GameMode mode, int no, Setup setup = {});

  testing_support::Harness& h() { return *h_; }
  // Starts `level` in a new game scene, in place of the one playing.
  void start_level(const Level& level, GameMode mode = GameMode::Easy);
  Level_Manager& board();
  Bottle_Holder& bottle(int k);
  // The screen point over the middle of bottle k.
  engine::Vec2 screen_of(int k);
  void tap_bottle(int k);
  // Lifts bottle `from`, taps bottle `to` and waits until the pour has ended.
  void pour(int from, int to);
  // Long enough for any pour, lift or put-down to end.
  void settle();
  // The colour id of every unit of every bottle, bottom first.
  Units units();
  engine::HeadlessAudio& audio();
  // Clip names of the one-shot sounds played since the last clear.
  std::vector<std::string> one_shots();

 private:
  void open_catalogue(const Setup& setup);
  void play(GameMode mode, const Level& level);
  std::unique_ptr<testing_support::Harness> h_;
};

// The colour id of every unit of one bottle, bottom first; fails the test on a fractional band.
std::vector<int> units_of(const Bottle_Holder& bottle);

}  // namespace board_test
