#include <gtest/gtest.h>

#include "app/options/Options.h"

using app::parse_options;

TEST(Options, ReadsEveryFlag) {
  auto r = parse_options({"--headless", "--script", "walk.txt", "--data-dir", "/tmp/d", "--levels",
                          "lv", "--seed", "42", "--window", "1280x720", "--mute", "--screenshot",
                          "s.png", "--frames", "10", "--play", "Hard", "5", "--ads",
                          "fill=0.5,latency=0", "--renderer", "software"});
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
  EXPECT_DOUBLE_EQ(o.ads.showfail, 0);
  EXPECT_EQ(o.renderer, "software");
}

TEST(Options, BadInputNamesTheFlagAtFault) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed"}, "--seed"},
      {{"--window", "540"}, "--window"},
      {{"--window", "10x10"}, "--window"},
      {{"--frames", "many"}, "--frames"},
      {{"--play", "Medium", "3"}, "\"Medium\""},
      {{"--play", "Easy", "0"}, "--play"},
      {{"--ads", "fill=2"}, "fill"},
      {{"--ads", "speed=1"}, "\"speed\""},
      {{"--script", "a.txt"}, "--headless"},
      {{"--data-dir", "--mute"}, "--data-dir"},
      {{"--renderer", "vulkan"}, "--renderer"},
  };
  for (const auto& [args, fragment] : cases) {
    auto r = parse_options(args);
    ASSERT_FALSE(r.ok()) << args.front();
    EXPECT_NE(r.error.find(fragment), std::string::npos) << r.error;
  }
}

TEST(Options, HelpListsEveryFlag) {
  const std::string help = app::usage_text();
  for (const char* flag : {"--headless", "--script", "--data-dir", "--levels", "--seed", "--window",
                           "--mute", "--screenshot", "--frames", "--play", "--ads", "--renderer",
                           "--version"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}
