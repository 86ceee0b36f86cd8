// A play script as the runner parses it: lines it accepts, or one syntax error with the
// line's number. Every number a command accepts must also convert as its handler reads it.
#include "fuzz/FuzzInput.h"
#include "platform/Script.h"
#include "platform/ScriptRunner.h"

namespace {

// The runner's own commands, and one of each argument shape the game's commands use. Only
// parsing is fuzzed, so no handler ever runs and the runner may go.
engine::ScriptGrammar make_grammar() {
  engine::ScriptRunner runner([] {}, 1.0f / 60.0f);
  engine::ScriptGrammar grammar = runner.grammar();
  using A = engine::ScriptArg;
  grammar.define("tap", {A::Number, A::Number}, [](const engine::ScriptLine&) {});
  grammar.define("tap-bottle", {A::Integer}, [](const engine::ScriptLine&) {});
  grammar.define("expect-bottle-gap", {A::Integer, A::Number, A::Number},
                 [](const engine::ScriptLine&) {});
  grammar.define("click", {A::Word}, [](const engine::ScriptLine&) {});
  grammar.define("expect-text", {A::Word, A::Text}, [](const engine::ScriptLine&) {});
  return grammar;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::ScriptGrammar grammar = make_grammar();
  std::vector<engine::ScriptLine> lines;
  try {
    lines = grammar.parse(fuzz::text_of(data, size));
  } catch (const engine::ScriptSyntaxError&) {
    return 0;
  }
  for (const engine::ScriptLine& line : lines) {
    const auto& shape = grammar.find(line.command)->args;
    for (std::size_t i = 0; i < shape.size() && i < line.args.size(); ++i) {
      if (shape[i].kind == engine::ScriptArg::Number) line.number_arg(i);
      if (shape[i].kind == engine::ScriptArg::Integer) line.int_arg(i);
    }
  }
  return 0;
}
