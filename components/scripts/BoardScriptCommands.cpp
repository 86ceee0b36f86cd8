/*
 * Adds commands to a script grammar that start a level, tap bottles, undo and redo, print the
 * board or a mode's progress, and check the board against expected values. Every command other
 * than start and progress goes through board(), which throws when no level manager exists, so a
 * level has to be started first. Failures are reported by throwing ScriptFailure. The start and
 * tap-bottle commands step frames themselves, because scene changes and pointer input need frames
 * to take effect; undo and redo step none. Printing describes liquid as bands, while expect-board
 * compares single units.
 */
#include "components/scripts/BoardScriptCommands.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/Excerpt.h"
#include "base/JsonMapper.h"
#include "base/JsonTree.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace components {
namespace {

using engine::ScriptFailure;
using engine::ScriptLine;
using Json = nlohmann::json;

// The name must match exactly, letter case included.
GameMode mode_named(const std::string& name) {
  for (const GameMode mode : AllGameModes)
    if (GameModeName(mode) == name) return mode;
  throw ScriptFailure("no mode is named \"" + name + "\"; use Easy, Normal or Hard");
}

// Fetches the manager on each call instead of keeping it, since start changes the scene.
Level_Manager& board() {
  Level_Manager* manager = Level_Manager::Instance().get();
  if (!manager) throw ScriptFailure("no board is in play; start a level first");
  return *manager;
}

const char* state_name(Level_Manager::State state) {
  switch (state) {
    case Level_Manager::State::Playing:
      return "Playing";
    case Level_Manager::State::Over:
      return "Over";
    case Level_Manager::State::None:
      break;
  }
  return "None";
}

// A whole height as an integer, so that the JSON reads like the level files.
Json height_json(float v) {
  // 3.0 becomes 3 while 2.5 stays a float; the bound of 1e6 keeps the cast to int in range.
  if (v == std::floor(v) && std::fabs(v) < 1e6f) return static_cast<int>(v);
  return v;
}

// The colour id of every unit of every bottle; a bottle with a fractional band (mid-pour)
// cannot be listed by units and makes the whole answer empty.
std::optional<Json> units_json() {
  Json bottles = Json::array();
  for (const auto& holder : board().Holders()) {
    Json units = Json::array();
    for (const auto& liquid : holder->Liquids()) {
      const float v = liquid->_Value();
      if (v != std::floor(v)) return std::nullopt;
      // Bands unroll into units: a band of colour 4 and height 3 adds 4, 4, 4, in the order
      // Liquids() gives the bands.
      for (int k = 0; k < static_cast<int>(v); ++k) units.push_back(liquid->GId());
    }
    bottles.push_back(units);
  }
  return bottles;
}

void start(const ScriptLine& line, const std::function<void(int)>& step_frames) {
  const GameMode mode = mode_named(line.args[0]);
  const int number = line.int_arg(1);
  if (!Res_Manager::Instance()) throw ScriptFailure("the level catalogue is not loaded");
  const Level level = Res_Manager::GetLevel(mode, number);
  // A level number of 0 marks a level that was not found, so the command fails here before any
  // scene change.
  if (level.no == 0)
    throw ScriptFailure(GameModeName(mode) + " has no level " + std::to_string(number));
  // The splash asks for the menu in its first frame, which would override the level's scene.
  if (engine::World::current().scene_name() == "Splash") step_frames(1);
  GameManager::LoadGame({mode, level}, false, 2);
  // The scene changes after this frame; its components start in the next.
  step_frames(2);
  if (engine::World::current().scene_name() != "Main" || !Level_Manager::Instance())
    throw ScriptFailure("the game scene \"Main\" did not come up");
}

void tap_bottle(const ScriptLine& line, const std::function<void(int)>& step_frames) {
  Level_Manager& manager = board();
  const int k = line.int_arg(0);
  const auto& holders = manager.Holders();
  // Checked before the index is cast to size_t, where a negative number would turn into a huge
  // one.
  if (k < 0 || k >= static_cast<int>(holders.size()))
    throw ScriptFailure("there is no bottle " + std::to_string(k) + "; the board has " +
                        std::to_string(holders.size()) + ", counted from 0");
  const engine::Ref<engine::BoxArea> area =
      holders[static_cast<std::size_t>(k)]->entity().get<engine::BoxArea>();
  if (!area || !manager._camera)
    throw ScriptFailure("bottle " + std::to_string(k) + " cannot be tapped");
  const engine::Vec2 screen = manager._camera->world_to_screen(area->bounds().center);
  engine::Input::feed_pointer_down(screen);
  // Press and release go into separate frames, so that each is fed to a frame of its own.
  step_frames(1);
  engine::Input::feed_pointer_up(screen);
  step_frames(1);
}

void expect_board(const ScriptLine& line) {
  Json expected;
  try {
    // Parsed before the board is read, so malformed JSON is reported even when no board is in
    // play.
    expected = engine::JsonMapper::document(line.args[0], "expect-board");
  } catch (const engine::JsonError& e) {
    throw ScriptFailure("expect-board needs a JSON list of lists of colour ids: " + e.problem());
  }
  // Comparing units ignores how liquid is split into bands: two bands of colour 4 with heights 1
  // and 2 equal one band of height 3.
  const std::optional<Json> actual = units_json();
  if (!actual) throw ScriptFailure("a pour is still moving liquid: " + board_json());
  // A real board prints in a line or two; anything longer is not one worth echoing whole.
  if (*actual != expected)
    throw ScriptFailure("the board is " + actual->dump() + ", not " +
                        engine::excerpt(expected.dump(), 240));
}

}  // namespace

// Unlike units_json, this accepts fractional heights, so it also works mid-pour, and expect-board
// can quote it in its failure message then.
std::string board_json() {
  Level_Manager& manager = board();
  Json bottles = Json::array();
  for (const auto& holder : manager.Holders()) {
    Json bands = Json::array();
    for (const auto& liquid : holder->Liquids())
      bands.push_back(Json::array({liquid->GId(), height_json(liquid->_Value())}));
    bottles.push_back({{"bands", bands}, {"lifted", holder->IsPen()}});
  }
  const Json line = {{"state", state_name(manager.CurrentState())},
                     {"isTra", manager._IsTra},
                     {"bottles", bottles}};
  return line.dump();
}

// The start and tap-bottle handlers each keep a copy of step_frames, so the caller's function
// object need not outlive this call, but whatever it refers to must still exist when they run.
void add_board_commands(engine::ScriptGrammar& grammar, std::function<void(int)> step_frames) {
  using A = engine::ScriptArg;
  grammar.define("start", {A::Word, A::Integer},
                 [step_frames](const ScriptLine& l) { start(l, step_frames); });
  grammar.define("tap-bottle", {A::Integer},
                 [step_frames](const ScriptLine& l) { tap_bottle(l, step_frames); });
  grammar.define("board", {}, [](const ScriptLine&) {
    std::printf("%s\n", board_json().c_str());
    std::fflush(stdout);
  });
  grammar.define("expect-board", {A::Text}, expect_board);
  grammar.define("expect-state", {A::Word}, [](const ScriptLine& l) {
    const std::string actual = state_name(board().CurrentState());
    // The wanted name is checked as well, so that a misspelt state gets its own message rather
    // than a mismatch.
    if (l.args[0] != "None" && l.args[0] != "Playing" && l.args[0] != "Over")
      throw ScriptFailure("no state is named \"" + l.args[0] + "\"; use None, Playing or Over");
    if (actual != l.args[0]) throw ScriptFailure("the board is " + actual + ", not " + l.args[0]);
  });
  grammar.define("expect-bottle-gap", {A::Integer, A::Number, A::Number}, [](const ScriptLine& l) {
    const auto& holders = board().Holders();
    const int k = l.int_arg(0);
    if (k < 1 || k >= static_cast<int>(holders.size()) || !holders[k] || !holders[k - 1])
      throw ScriptFailure("there is no bottle " + std::to_string(k) + " with one before it");
    // The gap runs from bottle k - 1 to bottle k, which is why k starts at 1: points (2, 0) and
    // (3.5, 0) give (1.5, 0).
    const engine::Vec3 gap = holders[k]->OriginalPoint() - holders[k - 1]->OriginalPoint();
    // Each axis may differ by up to 0.001, which absorbs float rounding.
    if (std::abs(gap.x - l.number_arg(1)) > 1e-3 || std::abs(gap.y - l.number_arg(2)) > 1e-3)
      throw ScriptFailure("bottle " + std::to_string(k) + " stands (" + std::to_string(gap.x) +
                          ", " + std::to_string(gap.y) + ") from the one before it");
  });
  grammar.define("undo", {}, [](const ScriptLine&) { board().OnClickUndo(); });
  grammar.define("redo", {}, [](const ScriptLine&) { board().OnClickRedo(); });
  grammar.define("progress", {A::Word}, [](const ScriptLine& l) {
    const GameMode mode = mode_named(l.args[0]);
    const Json line = {{"mode", GameModeName(mode)},
                       {"progress", Res_Manager::GetCompletedLevel(mode)}};
    std::printf("%s\n", line.dump().c_str());
    // Whoever reads our output through a pipe sees the line now, not at exit.
    std::fflush(stdout);
  });
}

}  // namespace components
