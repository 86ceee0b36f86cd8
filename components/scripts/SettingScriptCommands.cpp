/*
 * Lets a script change and check player settings and press keys. Settings go straight to
 * PlayerSettings, which answers with a reason that is empty on success; a key goes through the
 * engine's input feed and needs frames to run before the game notices it.
 */
#include "components/scripts/SettingScriptCommands.h"

#include <string>

#include "components/hud/KeyTable.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/Input.h"

namespace components {
namespace {

using engine::ScriptFailure;
using engine::ScriptLine;

void set_setting(const ScriptLine& line) {
  if (const std::string why = PlayerSettings::Set(line.args[0], line.args[1]); !why.empty())
    throw ScriptFailure(why);
}

void expect_setting(const ScriptLine& line) {
  const std::string& name = line.args[0];
  // The expected value is checked first, so a misspelt name or value is reported as such and not
  // as a mismatch.
  if (const std::string why = PlayerSettings::Check(name, line.args[1]); !why.empty())
    throw ScriptFailure(why);
  const std::string now = PlayerSettings::Get(name);
  if (now != line.args[1]) throw ScriptFailure(name + " is " + now + ", not " + line.args[1]);
}

void press_key(const ScriptLine& line, const std::function<void(int)>& step_frames) {
  const std::optional<KeyPress> press = parse_key(line.args[0]);
  if (!press)
    throw ScriptFailure("no key of the game is named \"" + line.args[0] +
                        "\"; try 1 to 0, q to p, z, backspace, r, escape, enter, space or m, "
                        "with ctrl+ or shift+ before them");
  // Modifiers go down before the key and come up after it, so for ctrl+z the frame that sees z
  // also sees Left Ctrl held.
  const auto modifiers = [&](bool down) {
    if (press->ctrl) engine::Input::feed_key("Left Ctrl", down);
    if (press->shift) engine::Input::feed_key("Left Shift", down);
  };
  modifiers(true);
  engine::Input::feed_key(press->key, true);
  step_frames(1);
  engine::Input::feed_key(press->key, false);
  modifiers(false);
  // A bottle key taps the bottle in the frame after the press.
  step_frames(1);
}

}  // namespace

void add_setting_commands(engine::ScriptGrammar& grammar, std::function<void(int)> step_frames) {
  using A = engine::ScriptArg;
  grammar.define("setting", {A::Word, A::Word}, set_setting);
  grammar.define("expect-setting", {A::Word, A::Word}, expect_setting);
  // The lambda keeps its own copy of step_frames, because it runs long after this function has
  // returned.
  grammar.define("key", {A::Word},
                 [step_frames](const ScriptLine& l) { press_key(l, step_frames); });
}

}  // namespace components
