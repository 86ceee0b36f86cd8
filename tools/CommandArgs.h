#pragma once
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Excerpt.h"
#include "tools/UsageError.h"

namespace tools {

// The arguments of one command: flags that stand alone, options that take a value (as
// "--level 3" or "--level=3") and the rest in order. Every fault throws UsageError.
class CommandArgs {
 public:
  CommandArgs(const std::vector<std::string>& args, const std::set<std::string>& flags,
              const std::set<std::string>& options);

  bool has(const std::string& name) const;
  std::optional<std::string> value(const std::string& name) const;
  const std::vector<std::string>& positionals() const { return positionals_; }

  // The option's value as a whole number from `min` to `max`, or `fallback` when it is absent.
  template <class Number>
  Number number(const std::string& name, Number fallback, Number min, Number max) const {
    const std::optional<std::string> text = value(name);
    if (!text) return fallback;
    Number result{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, result);
    if (error != std::errc{} || stop != end || result < min || result > max) {
      throw UsageError(name + " is \"" + engine::excerpt(*text) +
                       "\"; expected a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max));
    }
    return result;
  }

 private:
  std::set<std::string> flags_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> positionals_;
};

}  // namespace tools
