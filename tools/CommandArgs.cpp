/*
 * Sorts a command's arguments in one pass from left to right into flags, option values and
 * positionals, checking each name against the two sets the command passes in. The first fault
 * throws, so a constructed object holds only known names.
 */
#include "tools/CommandArgs.h"

namespace tools {

CommandArgs::CommandArgs(const std::vector<std::string>& args, const std::set<std::string>& flags,
                         const std::set<std::string>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as positionals.
    if (arg.size() < 2 || arg[0] != '-') {
      positionals_.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    // Without "=", find gives npos and substr keeps the whole argument. "--level=3" splits into
    // "--level" and "3"; "--level=" gives an empty value, not a missing one.
    const std::string name = arg.substr(0, equals);
    if (flags.contains(name) && equals == std::string::npos) {
      flags_.insert(name);
      continue;
    }
    if (flags.contains(name)) throw UsageError(engine::excerpt(name) + " takes no value");
    if (!options.contains(name)) throw UsageError("unknown flag " + engine::excerpt(name));
    if (values_.contains(name)) throw UsageError(name + " is given twice");
    if (equals != std::string::npos) {
      values_[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      // "--level -1" is a bad level, not a missing one, so only "--" starts a flag here.
      values_[name] = args[++i];
    } else {
      throw UsageError(name + " needs a value");
    }
  }
}

bool CommandArgs::has(const std::string& name) const {
  return flags_.contains(name) || values_.contains(name);
}

std::optional<std::string> CommandArgs::value(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

}  // namespace tools
