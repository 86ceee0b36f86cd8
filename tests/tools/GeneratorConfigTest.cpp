/*
 * Exercises the generator's settings reader along three paths: text parsed into named modes and
 * turned into generator settings, faulty text refused with a located error, and the settings file
 * on disk loaded and handed to the generator. The parsing tests pass text straight to parse, so
 * the file name they give serves as a label that comes back in the errors. The last test goes
 * through load instead, under a source folder that the environment can override. Error cases
 * compare the start of the message, because the tail may quote the value at fault.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "rules/Generator.h"
#include "tools/GeneratorConfig.h"

using tools::GeneratorConfig;

namespace {

// Given to parse beside the text and expected back as the prefix of the error messages below.
constexpr const char* kFile = "levels/generator.json";

// The environment variable wins over the folder compiled in, so a built test can be pointed at
// another checkout. A variable that is set but empty counts as unset; otherwise the paths built
// from it would start at the root, as in "/levels/generator.json".
std::string source_dir() {
  const char* dir = std::getenv("DECANT_SOURCE_DIR");
  // The null check has to come first, since getenv returns null for an unset variable and the
  // second test dereferences it.
  return dir != nullptr && *dir != '\0' ? dir : DECANT_SOURCE_DIR;
}

// One mode with its pieces replaceable, so each case spoils exactly one of them.
std::string mode_text(const std::string& name = "\"Hard\"", const std::string& seed = "7",
                      const std::string& colours = "{\"x\": 8, \"y\": 12}",
                      const std::string& count = "300", const std::string& extra = "") {
  // The pieces are pasted in as raw JSON, so a caller decides the type as well as the value: 7
  // makes a number, while "\"7\"" makes a string. The name must bring its own quotes, and extra
  // follows the count directly, so it has to begin with a comma.
  return "{" + name + ": {\"seed\": " + seed + ", \"_TGRange\": " + colours +
         ", \"_ExtHRange\": {\"x\": 2, \"y\": 1}, \"_TSRange\": {\"x\": 6, \"y\": 13}, "
         "\"_TLCount\": " +
         count + extra + "}}";
}

}  // namespace

TEST(GeneratorConfig, ReadsEachModesSettingsInFileOrder) {
  // The two seeds are the ends of the unsigned 64-bit range. 18446744073709551615 is 2^64 - 1,
  // which would not survive a trip through a signed integer or a double. Normal stands before
  // Easy, the reverse of alphabetical order, so a parser that sorted its keys would fail the check
  // on modes().
  const std::string two_modes =
      "{\"Normal\": {\"seed\": 18446744073709551615, \"_TGRange\": {\"x\": 5, \"y\": 9}, "
      "\"_ExtHRange\": {\"x\": 2, \"y\": 2}, \"_TSRange\": {\"x\": 3, \"y\": 20}, "
      "\"_TLCount\": 40}, \"Easy\": {\"seed\": 0, \"_TGRange\": {\"x\": 2, \"y\": 3}, "
      "\"_ExtHRange\": {\"x\": 2, \"y\": 2}, \"_TSRange\": {\"x\": 1, \"y\": 4}, \"_TLCount\": 5}}";
  const GeneratorConfig config = GeneratorConfig::parse(kFile, two_modes);
  EXPECT_EQ(config.modes(), (std::vector<std::string>{"Normal", "Easy"}));
  // Hard is a name the parser accepts elsewhere, but this text does not hold it, so the lookup
  // gives null rather than a default mode.
  EXPECT_EQ(config.find("Hard"), nullptr);
  const GeneratorConfig::Mode* normal = config.find("Normal");
  // Stops the test here on null, as the lines below dereference the pointer.
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->settings.seed, 18446744073709551615u);
  EXPECT_EQ(normal->settings.colours.x, 5);
  EXPECT_EQ(normal->settings.scramble.y, 20);
  EXPECT_EQ(normal->settings.count, 40);

  // The conversion carries the ranges over under new names: _TGRange becomes colours, _ExtHRange
  // empties and _TSRange scramble.
  const rules::GeneratorSettings settings = GeneratorConfig::to_settings(*normal);
  EXPECT_EQ(settings.colours.y, 9);
  EXPECT_EQ(settings.empties.x, 2);
  EXPECT_EQ(settings.scramble.x, 3);
  EXPECT_EQ(settings.count, 40);
  EXPECT_EQ(settings.seed, normal->settings.seed);
  // Neither the capacity nor the palette size appears in the text; the conversion supplies both.
  EXPECT_EQ(settings.capacity, 4);
  EXPECT_EQ(settings.palette_size, 12);
}

TEST(GeneratorConfig, ErrorsNameTheFileAndTheKey) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Positions count from 1. The first text is 10 characters long, so its fault is at column 11,
  // just past the end. In the run of brackets, column 65 is the first one beyond 64 levels. The
  // 1e400 case adds 1 to what find returns, which counts from 0. Among the range cases, 4294967296
  // is 2^32, which would wrap to 0 in a 32-bit integer, so it must be refused before any
  // narrowing.
  const Case cases[] = {
      {"{\"Hard\": {", "levels/generator.json:1:11: not valid JSON: "},
      {std::string(100'000, '['), "levels/generator.json:1:65: lists and objects nested deeper"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12}", "1e400"),
       "levels/generator.json:1:" +
           std::to_string(
               mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12}", "1e400").find("1e400") + 1) +
           ": not valid JSON: number overflow parsing '1e400' at "
           "Hard._TLCount"},
      {mode_text("\"Hard\"", "\"" + std::string(50'000'000, '7') + "\""),
       "levels/generator.json: Hard.seed: expected a whole number from 0 to "
       "18446744073709551615, got \"7777777777"},
      {mode_text("\"" + std::string(1'000'000, 'E') + "\""),
       "levels/generator.json: "
       "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE...: "
       "not a mode"},
      {"[1, 2]", "levels/generator.json: expected an object of modes"},
      {mode_text("\"Expert\""), "levels/generator.json: Expert: not a mode"},
      {"{\"Hard\": 3}", "levels/generator.json: Hard: expected an object"},
      {mode_text("\"Hard\"", "-1"), "levels/generator.json: Hard.seed: expected a whole number"},
      {mode_text("\"Hard\"", "\"7\""), "levels/generator.json: Hard.seed: expected a whole number"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8}"), "levels/generator.json: Hard._TGRange.y: missing"},
      {mode_text("\"Hard\"", "7", "[8, 12]"),
       "levels/generator.json: Hard._TGRange: expected an object"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12.5}"),
       "levels/generator.json: Hard._TGRange.y: expected an integer, got 12.5"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 4294967296}"),
       "levels/generator.json: Hard._TGRange.y: expected an integer, got 4294967296"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 13}"),
       "levels/generator.json: Hard._TGRange.y: expected an integer from 8 to 12, got 13"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12, \"z\": 1}"),
       "levels/generator.json: Hard._TGRange.z: unknown key"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12}", "true"),
       "levels/generator.json: Hard._TLCount: expected an integer, got true"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12}", "0"),
       "levels/generator.json: Hard._TLCount: expected at least 1, got 0"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12}", "2147483647"),
       "levels/generator.json: Hard._TLCount: expected at most 10000, got 2147483647"},
      {"{\"Hard\": {\"seed\": 1, \"_TGRange\": {\"x\": 8, \"y\": 12}, \"_ExtHRange\": {\"x\": 2, "
       "\"y\": 1}, \"_TSRange\": {\"x\": 6, \"y\": 2147483647}, \"_TLCount\": 300}}",
       "levels/generator.json: Hard._TSRange.y: expected at most 1000, got 2147483647"},
      {mode_text("\"Hard\"", "7", "{\"x\": 8, \"y\": 12}", "300", ", \"_TGrange\": {}"),
       "levels/generator.json: Hard._TGrange: unknown key"},
      {"{\"Hard\": {\"seed\": 1, \"_TGRange\": {\"x\": 8, \"y\": 12}, \"_TSRange\": {\"x\": 6, "
       "\"y\": 13}, \"_TLCount\": 300}}",
       "levels/generator.json: Hard._ExtHRange: missing"},
      {"{\"Easy\": {\"seed\": 1, \"_TGRange\": {\"x\": 3, \"y\": 3}, \"_ExtHRange\": {\"x\": 2, "
       "\"y\": 1}, \"_TSRange\": {\"x\": 1, \"y\": 4}, \"_TLCount\": 10}}",
       "levels/generator.json: Easy._ExtHRange: level 6 would go back from two rows"},
  };
  for (const Case& c : cases) {
    try {
      // The result is dropped, because a return of any kind is the failure here. ADD_FAILURE
      // records it without leaving the loop, so the remaining cases still run.
      GeneratorConfig::parse(kFile, c.text);
      ADD_FAILURE() << c.text << ": expected " << c.error;
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      // With a start position of 0, rfind can match only at the very beginning, which makes this a
      // prefix test. The message is cut before printing so that a failure stays readable too.
      EXPECT_EQ(what.rfind(c.error, 0), 0u) << "got: " << what.substr(0, 300);
      // However long the value at fault, the line stays short enough to read.
      EXPECT_LT(what.size(), 300u) << what.substr(0, 300);
    }
  }
}

TEST(GeneratorConfig, TheShippedSettingsLoadForEveryMode) {
  // The expected order of modes is the order in the file, so moving a mode within it breaks this
  // test.
  const GeneratorConfig config = GeneratorConfig::load(source_dir() + "/levels/generator.json");
  EXPECT_EQ(config.modes(), (std::vector<std::string>{"Easy", "Normal", "Hard"}));
  for (const std::string& mode : config.modes()) {
    // The names come from modes() itself, so find is dereferenced without a null check. Building
    // the generator is the test: it shows that settings which pass the parser are also accepted by
    // the class that uses them.
    EXPECT_NO_THROW(rules::Generator{GeneratorConfig::to_settings(*config.find(mode))}) << mode;
  }
  const std::string missing = source_dir() + "/levels/no-such-file.json";
  try {
    GeneratorConfig::load(missing);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    // The whole message is compared here, path included. Its last part is the system's own wording
    // for a file that does not exist.
    EXPECT_EQ(std::string(e.what()), missing + ": cannot be read: No such file or directory");
  }
}
