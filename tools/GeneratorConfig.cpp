/*
 * Reads the generator config into one settings record per mode and refuses the whole file at the
 * first fault. Text goes from the file through the JSON parser to a reader object that checks
 * types, key names and integer ranges and words the errors. Upper limits on the work are checked
 * next, and last a generator is built from each mode to test whether its values can make levels.
 * Callers of load see each of these faults as std::runtime_error.
 */
#include "tools/GeneratorConfig.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Excerpt.h"
#include "base/JsonMapper.h"
#include "base/JsonTree.h"
#include "base/WholeFile.h"
#include "rules/Generator.h"
#include "rules/ModeNames.h"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;
using Keys = rules::GeneratorSettings;

// A value as the file has it, or its start when it is long.
std::string shown(const Json& value) { return engine::excerpt(value.dump(), 60); }

// Errors name the file and the key as a path of names, "Hard._TGRange.y".
class Reader {
 public:
  explicit Reader(std::string path) : path_(std::move(path)) {}

  // A key of the file may be any string, so it is quoted only in part.
  [[noreturn]] void fail(const std::string& key, const std::string& what) const {
    // An empty key means the fault is in the document as a whole, so the message then goes
    // straight from the path to the text.
    throw std::runtime_error(path_ + ": " + (key.empty() ? "" : engine::excerpt(key, 80) + ": ") +
                             what);
  }

  // The result refers into the object passed in, so the parsed document must outlive it.
  const Json& member(const Json& object, const std::string& key, const std::string& name) const {
    const auto found = object.find(name);
    if (found == object.end()) fail(key + "." + name, "missing");
    return *found;
  }

  // Makes a misspelt key an error instead of a setting that is silently ignored.
  void only_keys(const Json& object, const std::string& key,
                 std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : object.items()) {
      if (std::ranges::find(names, name) == names.end()) fail(key + "." + name, "unknown key");
    }
  }

  void require_object(const Json& value, const std::string& key) const {
    if (!value.is_object()) fail(key, "expected an object, got " + shown(value));
  }

  // The parser stores numbers from 0 up as unsigned and negative ones as signed, so each kind is
  // compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and pass the
  // lower limit. 2147483648 is refused as one too many, and 3.0 because it is not stored as an
  // integer.
  std::int32_t integer(const Json& value, const std::string& key) const {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() &&
         value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) ||
        (!value.is_number_unsigned() && value.get<std::int64_t>() < low)) {
      fail(key, "expected an integer, got " + shown(value));
    }
    return value.get<std::int32_t>();
  }

  // At most `max`: the generator takes time in proportion to these, so a slip of the finger
  // must not set it working for days.
  std::int32_t at_most(std::int32_t value, const std::string& key, std::int32_t max) const {
    // Only the upper end is checked here; values that are too small are left to the generator's
    // own check.
    if (value > max)
      fail(key, "expected at most " + std::to_string(max) + ", got " + std::to_string(value));
    return value;
  }

  // Takes an object with exactly the keys x and y. Whether x may exceed y is not decided here.
  rules::IntRange pair(const Json& object, const std::string& key, std::string_view name) const {
    const std::string at = key + "." + std::string(name);
    const Json& value = member(object, key, std::string(name));
    require_object(value, at);
    only_keys(value, at, {"x", "y"});
    return {integer(member(value, at, "x"), at + ".x"), integer(member(value, at, "y"), at + ".y")};
  }

  std::uint64_t seed(const Json& object, const std::string& key) const {
    const Json& value = member(object, key, "seed");
    // Being unsigned is the whole range check: -1 is stored as signed, and 1.5 or a number above
    // 64 bits as a floating-point value, so all three are refused.
    if (!value.is_number_unsigned()) {
      fail(key + ".seed", "expected a whole number from 0 to " +
                              std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", got " +
                              shown(value));
    }
    return value.get<std::uint64_t>();
  }

 private:
  std::string path_;
};

Json parse_json(const std::string& path, std::string_view text) {
  try {
    return engine::JsonMapper::ordered_document(text, path);
  } catch (const engine::JsonError& e) {
    // Changes only the type of the exception, so that callers need not know the JSON layer; the
    // parser was given the path and its text is kept as it is.
    throw std::runtime_error(e.what());
  }
}

}  // namespace

GeneratorConfig GeneratorConfig::load(const std::string& path) {
  std::string text;
  try {
    text = engine::WholeFile::read(path);
  } catch (const engine::FileError& e) {
    throw std::runtime_error(path + ": cannot be read: " + e.reason());
  }
  return parse(path, text);
}

GeneratorConfig GeneratorConfig::parse(const std::string& path, std::string_view text) {
  const Reader reader(path);
  // Held until the end of the function, since the loop below works on references into it.
  const Json root = parse_json(path, text);
  if (!root.is_object()) reader.fail("", "expected an object of modes, got " + shown(root));
  GeneratorConfig config;
  for (const auto& [name, object] : root.items()) {
    const bool known =
        std::ranges::any_of(rules::kModeNames, [&](std::string_view mode) { return mode == name; });
    if (!known) reader.fail(name, "not a mode (expected Easy, Normal or Hard)");
    // Must come before the key checks, so that a mode set to a plain number is reported as the
    // wrong type and not as an object with missing keys.
    reader.require_object(object, name);
    // Checked before any value is read, so a misspelt setting is named as unknown instead of the
    // right one being called missing.
    reader.only_keys(
        object, name,
        {"seed", Keys::kColoursKey, Keys::kEmptiesKey, Keys::kScrambleKey, Keys::kCountKey});
    Mode mode;
    mode.settings.seed = reader.seed(object, name);
    mode.settings.colours = reader.pair(object, name, Keys::kColoursKey);
    mode.settings.empties = reader.pair(object, name, Keys::kEmptiesKey);
    mode.settings.scramble = reader.pair(object, name, Keys::kScrambleKey);
    const std::string swaps = name + "." + std::string(Keys::kScrambleKey);
    // Both ends are capped: x alone would not do, since y could still ask for a huge number of
    // exchanges.
    reader.at_most(mode.settings.scramble.x, swaps + ".x", kMaxExchanges);
    reader.at_most(mode.settings.scramble.y, swaps + ".y", kMaxExchanges);
    const std::string count(Keys::kCountKey);
    mode.settings.count =
        reader.at_most(reader.integer(reader.member(object, name, count), name + "." + count),
                       name + "." + count, kMaxLevels);
    // The generator knows which values can make levels; its message starts with the
    // setting at fault.
    try {
      // Built only for the checks in its constructor and then dropped. The mode name and a dot go
      // in front of its message, which completes the key path, as in "Hard._TGRange.y".
      const rules::Generator check(to_settings(mode));
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(path + ": " + name + "." + e.what());
    }
    // Reached only when every check has passed. Appending keeps the file's order, which modes()
    // promises.
    config.modes_.emplace_back(name, mode);
  }
  return config;
}

const GeneratorConfig::Mode* GeneratorConfig::find(const std::string& mode) const {
  // Compares the name half of each pair. The pointer handed out refers into this object, so it
  // must not be used after the config is gone.
  const auto found = std::ranges::find(modes_, mode, &std::pair<std::string, Mode>::first);
  return found == modes_.end() ? nullptr : &found->second;
}

std::vector<std::string> GeneratorConfig::modes() const {
  std::vector<std::string> names;
  for (const auto& entry : modes_) names.push_back(entry.first);
  return names;
}

// Returns a copy, so a caller can put in another seed without changing the loaded config.
rules::GeneratorSettings GeneratorConfig::to_settings(const Mode& mode) { return mode.settings; }

}  // namespace tools
