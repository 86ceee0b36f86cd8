/*
 * Reads the command line, runs one game session with or without a window, and turns the outcome
 * into an exit status. Bad options end with 2, and help or version with 0, before a session or a
 * log file is set up. In either kind of run the app object is built around the session's world
 * first, then the session starts, and then the frames play.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/options/Options.h"
#include "app/setup/GameSession.h"
#include "app/setup/ScriptFile.h"
#include "content/art/UiColors.h"
#include "engine/core/LogFile.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/DesktopApp.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserLoop.h"
#endif
#include "engine/sdl/DisplayUnavailable.h"
#include "platform/Log.h"
#include "platform/ScriptRunner.h"

namespace {

int run_headless(app::GameSession& session, const app::Options& o) {
  // Without --frames a plain run plays one frame, while a scripted run gets 0 here because the
  // script decides how many to play.
  engine::HeadlessApp headless(session.world(), {.width = o.window_width,
                                                 .height = o.window_height,
                                                 .fixed_dt = 1.0f / 60.0f,
                                                 .frames = o.frames.value_or(o.script ? 0 : 1),
                                                 .screenshot_path = ""});
  session.start();
  int status = 0;
  if (o.script) {
    engine::ScriptRunner runner([&headless] { headless.step(); }, headless.fixed_dt());
    session.add_script_commands(runner.grammar(), headless);
    status = app::play_script_file(runner, *o.script);
    // After a script, --frames adds to what it played: 60 means one more second. These frames run
    // even if the script failed, and the screenshot is taken after them.
    if (o.frames) headless.step_frames(*o.frames);
  } else {
    headless.run();
  }
  if (o.screenshot) {
    try {
      headless.screenshot(o.screenshot->string());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "decant: %s\n", e.what());
      // A script's own failure outranks a failed screenshot: status 2 stays 2, and 0 becomes 1.
      return status == 0 ? 1 : status;
    }
  }
  return status;
}

int run_desktop(app::GameSession& session, const app::Options& o) {
#ifdef __EMSCRIPTEN__
  // The page has no window of its own: the frames run in its canvas, paced by the browser.
  app::BrowserLoop page(session.world(), o.data_dir);
  session.use_desktop_services();
  session.start();
  page.run();
#endif
  try {
    // The window exists before session.start() paints the art. The renderer name is dereferenced
    // untested because parse_options lets through only gpu, software and auto.
    engine::DesktopApp desktop(session.world(),
                               {.width = o.window_width,
                                .height = o.window_height,
                                .title = "Decant",
                                .frames = o.frames.value_or(0),
                                .screenshot_path = o.screenshot ? o.screenshot->string() : "",
                                .renderer = *engine::renderer_choice_named(o.renderer),
                                .splash = content::UiColors::kMenuMiddle});
    session.use_desktop_services();
    session.start();
    desktop.run();
  } catch (const engine::GameError& e) {
    // No display, or the screenshot asked for with --screenshot could not be written.
    std::fprintf(stderr, "decant: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's name, so that parse_options sees only options and their values.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedOptions parsed = app::parse_options(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "decant: %s\n", parsed.error.c_str());
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::fputs(app::usage_text().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("decant %s\n", DECANT_VERSION);
    return 0;
  }
  // Only a script reads the log back; a long session must not keep every line.
  engine::Log::set_capture(o.script.has_value());
  engine::Log::set_verbose(o.verbose);
  // Set up before the session is built, so that messages from its construction can reach the file
  // too.
  if (const auto log_file = engine::LogFile::default_path()) engine::Log::write_to_file(*log_file);
  app::GameSession session(o);
  return o.headless ? run_headless(session, o) : run_desktop(session, o);
}
