/*
 * Presses keys through script lines and checks what they do to the board, the panels and the
 * settings. The fixture plays the shipped levels, since the key table needs a board of eleven
 * bottles, and registers the commands with a callback that runs the session's frames, so that a
 * pressed key takes effect in the game. Sound, stored attempts and the shared panels outlive a
 * level, so the table test puts them back between its cases. The tests that need a quick win use a
 * session of small levels instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <functional>
#include <string>

#include "components/hud/KeyTable.h"
#include "components/scripts/SettingScriptCommands.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/ResumeStore.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/Input.h"
#include "platform/Script.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiText.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using hud_test::HudSession;

// The first Hard level with at least `bottles` bottles before the extra one.
int level_with(int bottles) {
  // The map also holds the extra bottle, hence the minus one: eleven bottles need a map of twelve.
  // The result is 0 when no level is wide enough.
  for (const Level& level : Res_Manager::GetLevels(GameMode::Hard))
    if (static_cast<int>(level.map->size()) - 1 >= bottles) return level.no;
  return 0;
}

// Public: the table of cases below reaches into it from lambdas.
class Keyboard : public ::testing::Test {
 public:
  // The callback keeps a pointer to the fixture and runs only when a command asks for frames, long
  // after the session was built.
  Keyboard() {
    components::add_setting_commands(grammar, [this](int n) { s.h().frames(n); });
  }
  // Runs one script line; the text of its failure, or "" when it held.
  std::string run(const std::string& line) { return hud_test::run_script(grammar, line); }
  void key(const std::string& name) { ASSERT_EQ(run("key " + name), ""); }
  // The lowest index among the lifted bottles, or -1 when none is up.
  int lifted() {
    const auto& holders = s.board().Holders();
    for (std::size_t k = 0; k < holders.size(); ++k)
      if (holders[k]->IsPen()) return static_cast<int>(k);
    return -1;
  }
  // A pour the rules refuse goes unnoticed here; callers check HaveUndo() to learn whether it took
  // place.
  void pour(int from, int to) {
    s.h().tap(s.screen_of(from));
    s.h().frames(12);
    s.h().tap(s.screen_of(to));
    s.h().seconds(1.5f);
  }

  HudSession s{{.shipped_levels = true}};
  engine::ScriptGrammar grammar;
};

// Every row of the key table, pressed on a board: what it does there.
TEST_F(Keyboard, EachKeyOfTheTableDoesWhatItSaysOnTheBoard) {
  // The "q" row reaches for index 10, which is the eleventh bottle.
  const int wide = level_with(11);
  ASSERT_GT(wide, 0) << "no Hard level has eleven bottles";
  struct Case {
    const char* key;
    std::function<void(Keyboard&)> before;
    std::function<void(Keyboard&)> check;
  };
  const auto nothing = [](Keyboard&) {};
  const auto poured = [](Keyboard& t) {
    // Which bottle accepts the pour depends on the shipped level, so it tries 1 to 10 in turn
    // until one leaves something to undo.
    for (int to = 1; to < 11 && !t.s.board().HaveUndo(); ++to) t.pour(0, to);
    ASSERT_TRUE(t.s.board().HaveUndo());
  };
  // With bottle 1 lifted, a tap on bottle k pours into it or lifts it instead.
  const auto first_lifted = [](Keyboard& t) {
    t.s.h().tap(t.s.screen_of(0));
    t.s.h().frames(12);
  };
  const auto reached = [](int bottle) {
    // The index is captured by value because the returned check runs after reached() has ended.
    return [bottle](Keyboard& t) {
      t.s.h().seconds(1.5f);
      EXPECT_TRUE(t.s.board().HaveUndo() || t.lifted() == bottle);
    };
  };
  const auto undone = [](Keyboard& t) { EXPECT_FALSE(t.s.board().HaveUndo()); };
  // Pours and undoes on the board directly, so that the redo keys have a pour to repeat without
  // relying on the undo keys.
  const auto taken_back = [poured](Keyboard& t) {
    poured(t);
    t.s.board().OnClickUndo();
  };
  const auto redone = [](Keyboard& t) {
    t.s.h().seconds(1.5f);
    EXPECT_TRUE(t.s.board().HaveUndo());
    EXPECT_FALSE(t.s.board().HaveRedo());
  };
  const auto lifts = [](int bottle) {
    return [bottle](Keyboard& t) { EXPECT_EQ(t.lifted(), bottle); };
  };
  // The digits run from 1 to 9 with 0 as the tenth, and the letters go on from there: "1" is index
  // 0, "0" is index 9 and "q" is index 10.
  const Case cases[] = {
      {"1", nothing, lifts(0)},
      {"2", nothing, lifts(1)},
      {"0", first_lifted, reached(9)},
      {"q", first_lifted, reached(10)},
      {"z", poured, undone},
      {"ctrl+z", poured, undone},
      {"backspace", poured, undone},
      {"ctrl+y", taken_back, redone},
      {"ctrl+shift+z", taken_back, redone},
      // The hint lifts the bottle to pour from.
      {"h", nothing,
       [](Keyboard& t) {
         // The search answers in real time beside the frames, so the loop sleeps as well as steps,
         // and stops as soon as a bottle is up.
         for (int k = 0; k < 400 && t.lifted() < 0; ++k) {
           std::this_thread::sleep_for(std::chrono::milliseconds(5));
           t.s.h().frames(1);
         }
         EXPECT_GE(t.lifted(), 0);
       }},
      // Shift changes the key: nothing is taken back.
      {"shift+z", poured, [](Keyboard& t) { EXPECT_TRUE(t.s.board().HaveUndo()); }},
      {"escape", nothing,
       [](Keyboard& t) {
         t.s.h().seconds(0.5f);
         EXPECT_TRUE(UIShared_Manager::PausePanel1()->Showing1());
       }},
      {"m", nothing, [](Keyboard&) { EXPECT_FALSE(Audio_Manager::_SoundEnable()); }},
      {"r", poured,
       [](Keyboard& t) {
         // The restart loads the scene anew, and these frames let the new board replace the old
         // one before it is read.
         t.s.h().frames(3);
         EXPECT_EQ(t.s.board().Level().no, level_with(11));
         EXPECT_FALSE(t.s.board().HaveUndo());
       }},
      // Enter means nothing before a win.
      {"enter", nothing, [](Keyboard& t) { EXPECT_EQ(t.lifted(), -1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case starts the level afresh; a pour the case before left would be offered back.
    ResumeStore::ForgetAll();
    s.play(GameMode::Hard, wide);
    // The "m" case expects the sound to end up off, so it has to start on, and that case leaves it
    // off for the next.
    Audio_Manager::_SoundEnable(true);
    c.before(*this);
    key(c.key);
    c.check(*this);
    // The shared panels survive the reload, so the pause panel left open by "escape" would keep
    // the keys of later cases from the board.
    if (UIShared_Manager::PausePanel1()->Showing1()) {
      UIShared_Manager::PausePanel1()->Hide1(false, nullptr);
      s.h().frames(1);
    }
  }
}

TEST_F(Keyboard, AKeyForABottleTheBoardDoesNotHaveDoesNothing) {
  s.play(GameMode::Easy, 1);
  // Key "0" stands for the tenth bottle, so with fewer than ten it has nothing to lift.
  ASSERT_LT(s.board().Holders().size(), 10u);
  key("0");
  EXPECT_EQ(lifted(), -1);
}

TEST(KeyboardAfterAWin, EnterAndSpacePressTheCompletionPanelsContinue) {
  // Not the fixture, because win() needs the small levels and the fixture plays the shipped ones.
  HudSession s;
  engine::ScriptGrammar grammar;
  components::add_setting_commands(grammar, [&s](int n) { s.h().frames(n); });
  for (const char* press : {"enter", "space"}) {
    SCOPED_TRACE(press);
    s.play(GameMode::Easy, 1);
    s.win();
    // The key presses Continue only once the panel is fully shown, so the state is asserted before
    // the press.
    s.h().seconds(4.0f);
    ASSERT_EQ(Game::UI_Manager::Instance()->levelCompletePanel->_CurrentShowState(),
              Show_State::_Show2);
    ASSERT_EQ(hud_test::run_script(grammar, std::string("key ") + press), "");
    s.h().frames(3);
    EXPECT_EQ(s.board().Level().no, 2);
  }
}

TEST_F(Keyboard, EscapeBacksOutOfTheTopPanelFirstAndTheBoardTakesNoKeysUnderAPanel) {
  s.play(GameMode::Easy, 1);
  const auto shared = UIShared_Manager::Instance();
  key("escape");
  s.h().seconds(0.5f);
  ASSERT_TRUE(shared->pausePanel->Showing1());
  // On a free board this key would lift bottle 0.
  key("1");
  s.h().frames(10);
  EXPECT_EQ(lifted(), -1);

  // Opens two more panels over the pause panel, directly and not through buttons, so that three
  // presses of escape have to close them one at a time from the top.
  shared->settingsPanel->Show1(false, nullptr);
  shared->keysPanel->Show1(false, nullptr);
  key("escape");
  s.h().seconds(0.5f);
  EXPECT_FALSE(shared->keysPanel->Showing1());
  EXPECT_TRUE(shared->settingsPanel->Showing1());
  key("escape");
  s.h().seconds(0.5f);
  EXPECT_FALSE(shared->settingsPanel->Showing1());
  EXPECT_TRUE(shared->pausePanel->Showing1());
  key("escape");
  s.h().seconds(0.5f);
  EXPECT_FALSE(shared->pausePanel->Showing1());

  // A confirmation backs out as "No".
  bool answer = true;
  // The answer starts as true, so only a callback with "no" can turn it false.
  shared->popUpPanel->Confirmation("Sure?", "Really?", [&answer](bool yes) { answer = yes; });
  s.h().seconds(0.5f);
  key("escape");
  EXPECT_FALSE(answer);
}

TEST_F(Keyboard, TheKeyCommandNamesWhatItDoesNotKnow) {
  EXPECT_EQ(run("key F5"),
            "no key of the game is named \"F5\"; try 1 to 0, q to p, z, backspace, r, escape, "
            "enter, space or m, with ctrl+ or shift+ before them");
  // Here only the refusal matters, not its wording: alt is no known modifier, and "ctrl+" names no
  // key after it.
  EXPECT_NE(run("key alt+z"), "");
  EXPECT_NE(run("key ctrl+"), "");
}

TEST_F(Keyboard, TheSettingCommandStoresAsThePanelDoesAndNamesWhatItRefuses) {
  EXPECT_EQ(run("setting reduced-motion on"), "");
  // Reads the store itself; the two commands could otherwise agree with each other while the value
  // sat under another key.
  EXPECT_EQ(s.h().store().get_string(PlayerSettings::KeyOf("reduced-motion")), "on");
  EXPECT_EQ(run("expect-setting reduced-motion on"), "");
  EXPECT_EQ(run("expect-setting reduced-motion off"), "reduced-motion is on, not off");
  EXPECT_EQ(run("setting sound off"), "");
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(run("setting pour-speed slow"),
            "pour-speed takes normal, fast or instant, not \"slow\"");
  // A result of 0 means the message starts with these words; the rest of it is left open.
  EXPECT_EQ(run("setting colours on").rfind("no setting is named \"colours\"", 0), 0u);
  EXPECT_EQ(run("expect-setting colours on").rfind("no setting is named", 0), 0u);
}

TEST_F(Keyboard, KeyTagsShowEachBottlesKeyOnlyWhileTheSettingIsOn) {
  const int wide = level_with(11);
  s.play(GameMode::Hard, wide);
  s.h().frames(2);
  // named() throws for a missing entity, so absence has to be checked through find().
  EXPECT_FALSE(s.world().find("KeyTag0"));
  ASSERT_EQ(run("setting key-tags on"), "");
  s.h().frames(2);
  EXPECT_EQ(s.named("KeyTag0Key").get<engine::UiText>()->text, "1");
  EXPECT_EQ(s.named("KeyTag10Key").get<engine::UiText>()->text, "Q");
  // Each tag stands just above its bottle.
  for (const int k : {0, 10}) {
    const auto tag = s.rect("KeyTag" + std::to_string(k));
    const engine::Vec2 bottle = s.screen_of(k);
    EXPECT_NEAR(tag.x + tag.w / 2, bottle.x, 2.0f) << k;
    // Screen y grows downwards, so a tag above its bottle has its lower edge, y plus height, at a
    // smaller y than the middle of the bottle.
    EXPECT_LT(tag.y + tag.h, bottle.y) << k;
  }
  ASSERT_EQ(run("setting key-tags off"), "");
  s.h().frames(1);
  EXPECT_FALSE(s.world().find("KeyTag0"));
}

TEST_F(Keyboard, TheBottleUnderThePointerLightsUpAndNothingElseDoes) {
  s.play(GameMode::Easy, 1);
  // Moves the pointer without pressing, so the bottle glows but is not lifted.
  engine::Input::feed_pointer_move(s.screen_of(1));
  s.h().frames(1);
  const auto glow = s.world().find("HoverGlow");
  ASSERT_TRUE(glow);
  EXPECT_NEAR(glow->transform().position().x,
              s.board().Holders()[1]->entity().transform().position().x, 0.01f);
  // A point near the corner, away from the bottles, must take the glow away and not leave it on
  // the last bottle.
  engine::Input::feed_pointer_move({2, 2});
  s.h().frames(1);
  EXPECT_FALSE(s.world().find("HoverGlow"));
}

}  // namespace
