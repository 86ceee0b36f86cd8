/*
 * Tests the command-line parser and its help text. The parsing tests hand parse_options a list of
 * arguments without the program name, then look at the result's options when ok() holds or at its
 * error text when it does not. The tables of bad input pair arguments with a piece of text that
 * the message must contain, so the rest of the wording may change.
 */
#include <gtest/gtest.h>

#include "app/options/Options.h"

using app::parse_options;

TEST(Options, ReadsEveryFlag) {
  auto r = parse_options({"--headless",
                          "--script",
                          "walk.txt",
                          "--data-dir",
                          "/tmp/d",
                          "--levels",
                          "lv",
                          "--seed",
                          "42",
                          "--window",
                          "1280x720",
                          "--mute",
                          "--screenshot",
                          "s.png",
                          "--frames",
                          "10",
                          "--play",
                          "Hard",
                          "5",
                          "--ads",
                          "fill=0.5,latency=0,cap=30",
                          "--verbose",
                          "--renderer",
                          "software"});
  ASSERT_TRUE(r.ok()) << r.error;
  const auto& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.script, "walk.txt");
  EXPECT_EQ(o.data_dir, "/tmp/d");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.window_width, 1280);
  EXPECT_EQ(o.window_height, 720);
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(*o.frames, 10);
  EXPECT_EQ(o.play->mode, "Hard");
  EXPECT_EQ(o.play->level, 5);
  EXPECT_DOUBLE_EQ(o.ads.fill, 0.5);
  EXPECT_DOUBLE_EQ(o.ads.latency, 0);
  // showfail is missing from the --ads list above, so this checks its default, not a parsed value.
  EXPECT_DOUBLE_EQ(o.ads.showfail, 0);
  EXPECT_DOUBLE_EQ(*o.ads.cap, 30);
  EXPECT_TRUE(o.verbose);
  // Without cap= the settings file decides, and the terminal stays quiet.
  const auto plain = parse_options({"--ads", "fill=1"});
  EXPECT_FALSE(plain.options.ads.cap);
  EXPECT_FALSE(plain.options.verbose);
  EXPECT_EQ(o.renderer, "software");
}

TEST(Options, BadInputNamesTheFlagAtFault) {
  // Some rows have the right form but a value out of bounds: 10x10 reads as a size, and 2147483647
  // still fits a 32-bit int. The --script row fails for want of --headless, and in the --data-dir
  // row the next flag must not be swallowed as the folder.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed"}, "--seed"},
      {{"--window", "540"}, "--window"},
      {{"--window", "10x10"}, "--window"},
      {{"--frames", "many"}, "--frames"},
      {{"--frames", "2147483647"}, "--frames"},
      {{"--play", "Medium", "3"}, "\"Medium\""},
      {{"--play", "Easy", "0"}, "--play"},
      {{"--ads", "fill=2"}, "fill"},
      {{"--ads", "speed=1"}, "\"speed\""},
      {{"--ads", "cap=-1"}, "--ads cap"},
      {{"--script", "a.txt"}, "--headless"},
      {{"--data-dir", "--mute"}, "--data-dir"},
      {{"--renderer", "vulkan"}, "--renderer"},
  };
  for (const auto& [args, fragment] : cases) {
    auto r = parse_options(args);
    ASSERT_FALSE(r.ok()) << args.front();
    EXPECT_NE(r.error.find(fragment), std::string::npos) << r.error;
  }
  // An argument may be as long as the system allows; the line quotes its start.
  const std::string long_word(100'000, 'x');
  // The long word stands in turn as a flag, an --ads item without a value, an --ads key and a
  // --play mode, so each of these places must shorten what it quotes.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--" + long_word},
                                               {"--ads", long_word},
                                               {"--ads", long_word + "=1"},
                                               {"--play", long_word, "1"}}) {
    auto r = parse_options(args);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find("xxx...\""), std::string::npos) << r.error.substr(0, 200);
    // The word has 100,000 characters, so a limit of 200 holds only if the message quotes a short
    // piece of it.
    EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 200);
  }
}

TEST(Options, SettingsComeInTheirOrderAndABadNameOrValueIsNamed) {
  const auto r = parse_options({"--setting", "reduced-motion=on", "--setting", "pour-speed=fast",
                                "--setting", "reduced-motion=off"});
  ASSERT_TRUE(r.ok()) << r.error;
  // The repeated reduced-motion stays as two entries, on first and off last, so applying the list
  // in order ends with off.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"reduced-motion", "on"}, {"pour-speed", "fast"}, {"reduced-motion", "off"}};
  EXPECT_EQ(r.options.settings, want);

  // The last row has its equals sign, so the message expected is not the NAME=VALUE one but the
  // one about the value, quoted as empty.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--setting"}, "--setting expects NAME=VALUE, for example reduced-motion=on"},
      {{"--setting", "reduced-motion"}, "--setting expects NAME=VALUE"},
      {{"--setting", "--mute"}, "--setting expects NAME=VALUE"},
      {{"--setting", "speed=fast"}, "--setting: no setting is named \"speed\""},
      {{"--setting", "pour-speed=slow"},
       "--setting: pour-speed takes normal, fast or instant, not \"slow\""},
      {{"--setting", "key-tags="}, "--setting: key-tags takes off or on, not \"\""},
  };
  for (const auto& [args, fragment] : cases) {
    const auto bad = parse_options(args);
    ASSERT_FALSE(bad.ok()) << args.back();
    EXPECT_NE(bad.error.find(fragment), std::string::npos) << bad.error;
  }
}

TEST(Options, HelpListsEveryFlag) {
  const std::string help = app::usage_text();
  // This list is kept by hand: a new flag is covered only once its name is added here.
  for (const char* flag : {"--headless", "--script", "--data-dir", "--levels", "--seed", "--window",
                           "--mute", "--screenshot", "--frames", "--play", "--ads", "--verbose",
                           "--version", "--setting", "--renderer"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}
