/*
 * Runs the script commands that check the heads-up display against a live session and compares
 * their failure messages word for word. The fixture fills a grammar with the commands, and run()
 * gives back "" for a line that held or the text of its failure. The commands read whatever the
 * game shows at that moment, so a test has to play() a level first and, for the completion panel,
 * wait until it is up.
 */
#include <gtest/gtest.h>

#include "components/scripts/HudScriptCommands.h"
#include "newscrepts/Res_Manager.h"
#include "platform/Script.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

class HudCommands : public ::testing::Test {
 protected:
  // The commands get the grammar but not the session; they find the running game for themselves.
  HudCommands() { components::add_hud_commands(grammar); }
  // Runs one script line; the text of its failure, or "" when it held.
  std::string run(const std::string& line) { return hud_test::run_script(grammar, line); }

  engine::ScriptGrammar grammar;
  hud_test::HudSession s;
};

TEST_F(HudCommands, ExpectTextComparesTheShownTextWithLineBreaksWritten) {
  s.play(GameMode::Easy, 12);
  // The script spells the line break as a backslash and an n. The shown text starts with a space
  // that the comparison passes over, while the failure message still prints it.
  EXPECT_EQ(run("expect-text LevelText LEVEL\\n 12"), "");
  EXPECT_EQ(run("expect-text LevelText LEVEL\\n 13"),
            "\"LevelText\" shows \" LEVEL\\n 12\", not \"LEVEL\\n 13\"");
  EXPECT_EQ(run("expect-text TutorialText Tap"), "\"TutorialText\" is hidden");
  EXPECT_EQ(run("expect-text Nowhere Tap"), "no object is named \"Nowhere\"");
  EXPECT_EQ(run("expect-text TopBar Tap"), "\"TopBar\" shows no text");
}

TEST_F(HudCommands, ExpectProgressReadsTheStoredProgressOfTheMode) {
  s.play(GameMode::Normal, 1);
  s.win();
  EXPECT_EQ(run("expect-progress Normal 1"), "");
  EXPECT_EQ(run("expect-progress Easy 0"), "");
  EXPECT_EQ(run("expect-progress Normal 2"), "the highest completed level of Normal is 1, not 2");
  EXPECT_EQ(run("expect-progress Medium 1"),
            "no mode is named \"Medium\"; use Easy, Normal or Hard");
  // A word in place of the number is refused by the parser, before any command could run, so the
  // test calls parse itself.
  EXPECT_THROW(grammar.parse("expect-progress Normal one"), engine::ScriptSyntaxError);
}

TEST_F(HudCommands, MovesStarsAndBestAreCheckedWhereThePlayerSeesThem) {
  s.play(GameMode::Hard, 2);
  EXPECT_EQ(run("expect-moves 0"), "");
  EXPECT_EQ(run("expect-stars 3"),
            "the completion panel is not showing; win a level and wait 3 seconds");
  // Zero pours and zero stars stand for no stored best.
  EXPECT_EQ(run("expect-best Hard 2 0 0"), "") << "no best before the first win";
  s.win();
  EXPECT_EQ(run("expect-moves 1"), "");
  EXPECT_EQ(run("expect-moves 2"), "this attempt counts 1 pour, not 2");
  // The panel comes up some three seconds after the win; the stars can be read only from then on.
  s.h().seconds(4.0f);
  EXPECT_EQ(run("expect-stars 3"), "");
  EXPECT_EQ(run("expect-stars 2"), "the completion panel shows 3 stars, not 2");
  // Mode, level, pours, stars: the single pour of win() earns all three stars.
  EXPECT_EQ(run("expect-best Hard 2 1 3"), "");
  EXPECT_EQ(run("expect-best Hard 2 2 3"), "the best of Hard 2 is 1 pour and 3 stars, not 2 and 3");
  EXPECT_EQ(run("expect-best Easy 2 0 0"), "");
  EXPECT_EQ(run("expect-best Medium 2 0 0"),
            "no mode is named \"Medium\"; use Easy, Normal or Hard");
}

}  // namespace
