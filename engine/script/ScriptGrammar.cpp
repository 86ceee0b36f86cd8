#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/Script.h"

namespace engine {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view next_token(std::string_view& s) {
  s = trim(s);
  std::size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  std::string_view token = s.substr(0, end);
  s.remove_prefix(end);
  return token;
}

bool is_integer(std::string_view t) {
  int v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && p == t.data() + t.size();
}

bool is_number(std::string_view t) {
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return ec == std::errc() && p == t.data() + t.size();
}

const char* describe(ScriptArg a) {
  switch (a) {
    case ScriptArg::Number: return "a number";
    case ScriptArg::Integer: return "a whole number";
    case ScriptArg::Word: return "a word";
    case ScriptArg::Text: return "some text";
  }
  return "an argument";
}

std::string usage(std::string_view name, const std::vector<ScriptArg>& args) {
  std::string u = "\"" + std::string(name);
  for (ScriptArg a : args) {
    u += " <";
    u += describe(a);
    u += ">";
  }
  return u + "\"";
}

}  // namespace

void ScriptGrammar::define(std::string name, std::vector<ScriptArg> args, Handler run) {
  commands_[std::move(name)] = Command{std::move(args), std::move(run)};
}

const ScriptGrammar::Command* ScriptGrammar::find(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptGrammar::names() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : commands_) out.push_back(name);
  return out;
}

std::vector<ScriptLine> ScriptGrammar::parse(std::string_view text) const {
  std::vector<ScriptLine> lines;
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string_view rest = raw;
    if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    rest = trim(rest);
    if (rest.empty()) continue;
    ScriptLine line{number, std::string(next_token(rest)), {}};
    const Command* cmd = find(line.command);
    if (!cmd) throw ScriptSyntaxError(number, "unknown command \"" + line.command + "\"");
    for (ScriptArg a : cmd->args) {
      if (a == ScriptArg::Text) {
        const std::string_view all = trim(rest);
        if (all.empty())
          throw ScriptSyntaxError(number, "expected " + usage(line.command, cmd->args));
        line.args.emplace_back(all);
        rest = {};
        continue;
      }
      const std::string_view token = next_token(rest);
      const bool ok = !token.empty() && (a == ScriptArg::Word ||
                                         (a == ScriptArg::Integer && is_integer(token)) ||
                                         (a == ScriptArg::Number && is_number(token)));
      if (!ok) throw ScriptSyntaxError(number, "expected " + usage(line.command, cmd->args));
      line.args.emplace_back(token);
    }
    if (!trim(rest).empty())
      throw ScriptSyntaxError(number, "too many arguments; expected " + usage(line.command, cmd->args));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace engine
