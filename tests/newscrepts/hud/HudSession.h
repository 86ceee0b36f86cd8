#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "newscrepts/GameMode.h"
#include "newscrepts/Level_Manager.h"
#include "platform/Entity.h"
#include "platform/IntVec2.h"
#include "platform/Script.h"
#include "platform/UiSystem.h"
#include "platform/Vec2.h"
#include "tests/support/Harness.h"

namespace hud_test {

// Runs the lines of `script` with `grammar`; the text of the first failure, or "" when every
// line held.
std::string run_script(const engine::ScriptGrammar& grammar, const std::string& script);

struct Setup {
  engine::IntVec2 screen{540, 960};
  // The game's own level files instead of small ones that are won with a single pour.
  bool shipped_levels = false;
  // Puts the ad controller (with a simulated network that always fills) into the first scene.
  bool ad_controller = false;
};

// A game session as the game runs it: a first scene with the managers and the shared panels,
// "Main" with the board and the heads-up display, and a bare "MainMenu". Without shipped
// levels each mode has `kLevels` levels: two bottles, [0, 0, 1] and [1], won by pouring the
// first into the second.
class HudSession {
 public:
  static constexpr int kLevels = 12;

  explicit HudSession(Setup setup = {});
  ~HudSession();

  testing_support::Harness& h() { return *h_; }
  engine::World& world() { return h_->world(); }
  engine::UiSystem& ui() { return *ui_; }

  // Plays level `no` of `mode` in a freshly loaded "Main".
  void play(GameMode mode, int no);
  Level_Manager& board() { return *Level_Manager::Instance(); }
  // Any live entity of that name, shown or not; fails the test when there is none.
  engine::Entity& named(const std::string& name);
  bool exists(const std::string& name);
  // Clicks the named control as the player would, one frame for the click to land.
  bool click(const std::string& name);
  // The text of the UiText on the named entity.
  std::string text(const std::string& name);
  // Where the named widget is on the screen, in pixels.
  engine::ScreenRect rect(const std::string& name);
  // The screen point over the middle of bottle k.
  engine::Vec2 screen_of(int k);
  // Wins one of the small levels with its pour; returns when the pour has ended.
  void win();

 private:
  void write_levels();
  std::unique_ptr<testing_support::Harness> h_;
  engine::UiSystem* ui_ = nullptr;
};

}  // namespace hud_test
