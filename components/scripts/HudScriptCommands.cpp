/*
 * Compares what the screens show and what is stored with the values written in a script, and
 * prints hints. add_hud_commands ties each command word to a handler, which looks up the live
 * scene object or the stored result and throws ScriptFailure when the lookup fails or the values
 * differ, so a plain return means the line passed. Handlers keep nothing between lines and look
 * their objects up afresh on each call, so a script may change scene in between.
 */
#include "components/scripts/HudScriptCommands.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "base/JsonTree.h"
#include "components/hud/CompleteScore.h"
#include "components/hud/HintGiver.h"
#include "newscrepts/BestResults.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/ResumeOffer.h"
#include "platform/Entity.h"
#include "platform/UiText.h"
#include "platform/World.h"

namespace components {
namespace {

using engine::ScriptFailure;
using engine::ScriptLine;

// Cuts spaces and tabs only, so a line break at either end still counts in a comparison. For "  ab
// " first is 2 and the last kept index is 3, giving length 2. A blank string returns early because
// substr would throw on npos. The result is a view into the argument, which must outlive it.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Turns a backslash followed by n into one line break, so the four characters a\nb become three. A
// backslash before any other character, or at the very end, is kept as it is.
std::string with_line_breaks(std::string_view written) {
  std::string text;
  for (std::size_t k = 0; k < written.size(); ++k) {
    if (written[k] == '\\' && k + 1 < written.size() && written[k + 1] == 'n') {
      text += '\n';
      ++k;
    } else {
      text += written[k];
    }
  }
  return text;
}

// The text as a script would write it, line breaks as "\n".
std::string as_written(std::string_view text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "\"" + out + "\"";
}

void expect_text(const ScriptLine& line) {
  const std::string& name = line.args[0];
  engine::World& world = engine::World::current();
  const engine::Ref<engine::Entity> shown = world.find(name);
  // find misses a hidden object that find_any still returns, so the second lookup serves only to
  // tell a hidden object from a missing one in the message.
  if (!shown) {
    if (world.find_any(name)) throw ScriptFailure("\"" + name + "\" is hidden");
    throw ScriptFailure("no object is named \"" + name + "\"");
  }
  const engine::Ref<engine::UiText> label = shown->get<engine::UiText>();
  if (!label) throw ScriptFailure("\"" + name + "\" shows no text");
  const std::string expected = with_line_breaks(line.args[1]);
  if (trimmed(label->text) != trimmed(expected))
    throw ScriptFailure("\"" + name + "\" shows " + as_written(label->text) + ", not " +
                        as_written(expected));
}

// Matches the spelling exactly, case included, and throws instead of falling back to a default, so
// callers use the result unchecked.
GameMode mode_named(const std::string& name) {
  for (const GameMode mode : AllGameModes)
    if (GameModeName(mode) == name) return mode;
  throw ScriptFailure("no mode is named \"" + name + "\"; use Easy, Normal or Hard");
}

void expect_progress(const ScriptLine& line) {
  const GameMode mode = mode_named(line.args[0]);
  const std::int32_t completed = Res_Manager::GetCompletedLevel(mode);
  if (completed != line.int_arg(1))
    throw ScriptFailure("the highest completed level of " + line.args[0] + " is " +
                        std::to_string(completed) + ", not " + line.args[1]);
}

// Waits for the search, so that a script's outcome does not depend on the machine's speed.
void hint(const ScriptLine&) {
  const engine::Ref<engine::Entity> canvas = engine::World::current().find_any("Canvas");
  const engine::Ref<HintGiver> giver = canvas ? canvas->get<HintGiver>() : nullptr;
  if (!giver) throw ScriptFailure("no game scene is showing; start a level first");
  const std::optional<Advice> advice = giver->HintNow();
  if (!advice) throw ScriptFailure("the bottles are still moving; wait before asking for a hint");
  // Ordered JSON prints keys as they were inserted, so the line has a fixed shape:
  // {"hint":{"from":0,"to":3}} for a pour, {"hint":null,"dead_end":true,"undo":2} for a dead end.
  nlohmann::ordered_json line;
  switch (advice->kind) {
    case Advice::Kind::Pour:
      line["hint"] = {{"from", advice->pour.from}, {"to", advice->pour.to}};
      break;
    case Advice::Kind::DeadEnd:
      line["hint"] = nullptr;
      line["dead_end"] = true;
      // A negative undo is printed as null, so a reader of the line never meets -1 as if it were a
      // real value.
      line["undo"] =
          advice->undo < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(advice->undo);
      break;
    case Advice::Kind::Won:
    case Advice::Kind::Unknown:
      // Won and Unknown print the same line and cannot be told apart from it; dead_end is what
      // separates them from the case above, where hint is null too.
      line["hint"] = nullptr;
      line["dead_end"] = false;
      break;
  }
  std::printf("%s\n", line.dump().c_str());
}

std::string counted(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

void expect_moves(const ScriptLine& line) {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) throw ScriptFailure("no level is being played; use start MODE LEVEL first");
  const std::int32_t moves = board->Attempt().Moves();
  if (moves != line.int_arg(0))
    throw ScriptFailure("this attempt counts " + counted(moves, "pour") + ", not " + line.args[0]);
}

void expect_stars(const ScriptLine& line) {
  // A missing UI_Manager gives an empty panel reference, so the one test below covers no manager,
  // no panel and a panel that is not showing.
  const engine::Ref<Game::UI_Manager> screens = Game::UI_Manager::Instance();
  const engine::Ref<Lev_CompletePanel> panel =
      screens ? screens->levelCompletePanel : engine::Ref<Lev_CompletePanel>{};
  if (!panel || !panel->Showing1())
    throw ScriptFailure("the completion panel is not showing; win a level and wait 3 seconds");
  const engine::Ref<CompleteScore> score = panel->entity().get_in_children<CompleteScore>(true);
  if (!score) throw ScriptFailure("the completion panel has no stars to count");
  const int shown = score->Earned();
  if (shown != line.int_arg(0))
    throw ScriptFailure("the completion panel shows " + counted(shown, "star") + ", not " +
                        line.args[0]);
}

// Moves and stars must both match. The message gives both pairs even when one of them agrees, so
// the stored result can be read from it whole.
void expect_best(const ScriptLine& line) {
  const GameMode mode = mode_named(line.args[0]);
  const BestResult best = BestResults::Of(mode, line.int_arg(1));
  if (best.moves != line.int_arg(2) || best.stars != line.int_arg(3))
    throw ScriptFailure("the best of " + line.args[0] + " " + line.args[1] + " is " +
                        counted(best.moves, "pour") + " and " + counted(best.stars, "star") +
                        ", not " + line.args[2] + " and " + line.args[3]);
}

}  // namespace

// The argument kinds listed here and the positions a handler reads belong together: handlers index
// line.args and int_arg without checking how many there are, so a change to a command's arguments
// has to be made in both places.
void add_hud_commands(engine::ScriptGrammar& grammar) {
  using A = engine::ScriptArg;
  grammar.define("expect-text", {A::Word, A::Text}, expect_text);
  grammar.define("expect-progress", {A::Word, A::Integer}, expect_progress);
  grammar.define("hint", {}, hint);
  grammar.define("expect-moves", {A::Integer}, expect_moves);
  grammar.define("expect-stars", {A::Integer}, expect_stars);
  grammar.define("expect-best", {A::Word, A::Integer, A::Integer, A::Integer}, expect_best);
  grammar.define("expect-resume", {}, [](const ScriptLine&) {
    if (!ResumeOffer::Shown()) throw ScriptFailure("the offer to continue the level is not shown");
  });
}

}  // namespace components
