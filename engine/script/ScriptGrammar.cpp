/*
 * Reads a script, one command to a line, and checks it against the commands defined beforehand.
 * parse splits each line into tokens, looks the command up and tests every argument against its
 * declared kind and range. The first bad line throws, so a caller gets either the whole script or
 * nothing, and no handler runs here. Running the returned lines is left to the caller, who finds
 * each handler through find.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "base/Excerpt.h"
#include "platform/Script.h"

namespace engine {
namespace {

// The result is a view into the caller's text and lives no longer than it. The casts matter
// because isspace is undefined for negative char values.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Takes the token off the front of s and leaves the rest: "tap 12 30" gives "tap" and leaves " 12
// 30". An empty token means nothing was left.
std::string_view next_token(std::string_view& s) {
  s = trim(s);
  std::size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  std::string_view token = s.substr(0, end);
  s.remove_prefix(end);
  return token;
}

// The value of a whole number or a finite decimal; nothing for anything else ("nan", "inf",
// "1e400", "12abc").
std::optional<double> number_of(std::string_view t, ScriptArg kind) {
  if (kind == ScriptArg::Integer) {
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Stopping short of the end is a failure, so "12.5" is no whole number: reading stops at the
    // dot. A value too large for int fails through ec.
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
  }
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars itself accepts "inf" and "nan", hence the isfinite test.
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole bound prints as 600 or -1000000, never as 6e+02.
std::string plain(double v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

const char* describe(ScriptArg a) {
  switch (a) {
    case ScriptArg::Number:
      return "a number";
    case ScriptArg::Integer:
      return "a whole number";
    case ScriptArg::Word:
      return "a word";
    case ScriptArg::Text:
      return "some text";
  }
  return "an argument";
}

std::string usage(std::string_view name, const std::vector<ScriptParam>& args) {
  std::string u = "\"" + std::string(name);
  for (const ScriptParam& a : args) {
    u += " <";
    u += describe(a.kind);
    u += ">";
  }
  return u + "\"";
}

}  // namespace

void ScriptGrammar::define(std::string name, std::vector<ScriptParam> args, Handler run) {
  // Defining a name again replaces the earlier command.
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
    // Blank and comment lines are counted too, so that errors name the line as it stands in the
    // text.
    ++number;
    std::string_view rest = raw;
    // A # starts a comment anywhere, even inside a text argument: "expect-log a # b" looks for
    // "a".
    if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    // This also drops the carriage return that getline leaves on lines ending in CR LF.
    rest = trim(rest);
    if (rest.empty()) continue;
    ScriptLine line{number, std::string(next_token(rest)), {}};
    const Command* cmd = find(line.command);
    if (!cmd) throw ScriptSyntaxError(number, "unknown command \"" + excerpt(line.command) + "\"");
    for (const ScriptParam& a : cmd->args) {
      if (a.kind == ScriptArg::Text) {
        // Text takes the rest of the line with its inner spaces kept.
        const std::string_view all = trim(rest);
        if (all.empty())
          throw ScriptSyntaxError(number, "expected " + usage(line.command, cmd->args));
        line.args.emplace_back(all);
        // Nothing remains after this, so a Text parameter must be the last: one declared behind it
        // would always be reported as lacking.
        rest = {};
        continue;
      }
      const std::string_view token = next_token(rest);
      if (token.empty())
        throw ScriptSyntaxError(number, "expected " + usage(line.command, cmd->args));
      if (a.kind != ScriptArg::Word) {
        const std::optional<double> value = number_of(token, a.kind);
        if (!value)
          throw ScriptSyntaxError(number, "expected " + usage(line.command, cmd->args) +
                                              ", not \"" + excerpt(token) + "\"");
        // Both bounds are allowed values.
        if (*value < a.low || *value > a.high)
          throw ScriptSyntaxError(number, line.command + " takes " + describe(a.kind) + " from " +
                                              plain(a.low) + " to " + plain(a.high) + ", not " +
                                              excerpt(token));
      }
      // Numbers are only checked here; the line keeps the token as written.
      line.args.emplace_back(token);
    }
    if (!trim(rest).empty())
      throw ScriptSyntaxError(number,
                              "too many arguments; expected " + usage(line.command, cmd->args));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace engine
