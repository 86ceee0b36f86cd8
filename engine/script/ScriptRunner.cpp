/*
 * Runs scripts that drive the game frame by frame and check what it does. run parses the whole
 * text first, then calls each line's handler in turn until one throws or asks to quit. Handlers
 * advance the game only through the step function given at construction, and report a failed
 * expectation by throwing ScriptFailure. The log commands share one cursor for expectations and
 * keep another for printing.
 */
#include "platform/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "base/Excerpt.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

// Throwing here lets the handlers use the result without testing it.
Ref<Entity> named(const std::string& name) {
  Ref<Entity> e = World::current().find_any(name);
  if (!e) throw ScriptFailure("no object named \"" + name + "\"");
  return e;
}

}  // namespace

ScriptRunner::ScriptRunner(std::function<void()> step, float frame_seconds)
    : step_(std::move(step)), frame_seconds_(frame_seconds) {
  define_builtins();
}

void ScriptRunner::step_frames(int count) {
  for (int i = 0; i < count; ++i) step_();
}

// The handlers capture this, so they stay tied to the runner that defined them and must not
// outlive it.
void ScriptRunner::define_builtins() {
  using A = ScriptArg;
  grammar_.define("frames", {{A::Integer, 0, kMaxFrames}},
                  [this](const ScriptLine& l) { step_frames(l.int_arg(0)); });
  grammar_.define("wait", {{A::Number, 0, kMaxWaitSeconds}}, [this](const ScriptLine& l) {
    // Rounds up to whole frames: with frames of 0.25 s, a wait of 1.1 s is 4.4 frames and takes 5.
    // The small margin keeps a rounding error from costing a frame, so 3.0000005 still gives 3.
    step_frames(static_cast<int>(std::ceil(l.number_arg(0) / frame_seconds_ - 1e-6)));
  });
  grammar_.define("tap", {A::Number, A::Number}, [this](const ScriptLine& l) {
    const Vec2 p{static_cast<float>(l.number_arg(0)), static_cast<float>(l.number_arg(1))};
    // Press and release each get a frame of their own, so the game sees the pointer down before it
    // goes up.
    Input::feed_pointer_down(p);
    step_frames(1);
    Input::feed_pointer_up(p);
    step_frames(1);
  });
  grammar_.define("expect-log", {A::Text}, [this](const ScriptLine& l) {
    const auto& lines = Log::captured();
    bool found = false;
    // The cursors are positions in the captured log, so they count on that list only growing.
    for (std::size_t i = log_cursor_; i < lines.size() && !found; ++i)
      found = lines[i].text.find(l.args[0]) != std::string::npos;
    // Moves past every line so far, not just the match, and does so even on failure. If "a" and
    // "b" are both waiting, expecting "a" uses up "b" as well.
    log_cursor_ = lines.size();
    if (!found) throw ScriptFailure("no log line containing \"" + excerpt(l.args[0], 80) + "\"");
  });
  // Looks at the lines since the last expect-log and leaves the cursor alone, so a later
  // expect-log can still find them.
  grammar_.define("expect-no-log", {A::Text}, [this](const ScriptLine& l) {
    const auto& lines = Log::captured();
    for (std::size_t i = log_cursor_; i < lines.size(); ++i)
      if (lines[i].text.find(l.args[0]) != std::string::npos)
        throw ScriptFailure("unexpected log line \"" + lines[i].text + "\"");
  });
  grammar_.define("expect-scene", {A::Word}, [](const ScriptLine& l) {
    const std::string& scene = World::current().scene_name();
    if (scene != l.args[0])
      throw ScriptFailure("the scene is \"" + scene + "\", not \"" + l.args[0] + "\"");
  });
  // A Word holds no spaces, so only objects with one-word names can be asked for.
  grammar_.define("expect-active", {A::Word}, [](const ScriptLine& l) {
    if (!named(l.args[0])->active_in_hierarchy())
      throw ScriptFailure("\"" + l.args[0] + "\" is inactive");
  });
  grammar_.define("expect-inactive", {A::Word}, [](const ScriptLine& l) {
    if (named(l.args[0])->active_in_hierarchy())
      throw ScriptFailure("\"" + l.args[0] + "\" is active");
  });
  grammar_.define("print-log", {}, [this](const ScriptLine&) {
    const auto& lines = Log::captured();
    for (std::size_t i = print_cursor_; i < lines.size(); ++i)
      std::printf("log: %s\n", lines[i].text.c_str());
    // A separate cursor, so printing does not hide lines from the expectations.
    print_cursor_ = lines.size();
  });
  // Only sets the flag; run stops once this handler has returned.
  grammar_.define("quit", {}, [this](const ScriptLine&) { quit_ = true; });
}

int ScriptRunner::run(std::string_view text, std::string_view source) {
  std::vector<ScriptLine> lines;
  try {
    lines = grammar_.parse(text);
  } catch (const ScriptSyntaxError& e) {
    std::fprintf(stderr, "%.*s: malformed script, %s\n", static_cast<int>(source.size()),
                 source.data(), e.what());
    // The result is 2 for a script that does not parse, with nothing run, 1 for a line that
    // failed, and 0 otherwise.
    return 2;
  }
  for (const ScriptLine& line : lines) {
    try {
      // find cannot return null here, since parse refuses unknown commands.
      grammar_.find(line.command)->run(line);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%.*s:%d: %s failed: %s\n", static_cast<int>(source.size()),
                   source.data(), line.number, line.command.c_str(), e.what());
      return 1;
    }
    if (quit_) break;
  }
  return 0;
}

}  // namespace engine
