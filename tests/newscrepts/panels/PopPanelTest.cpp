/*
 * Tests the shared pop-up from its content to its closing. A view model holds title, message and
 * buttons; applying it fills the fixed button slots, and Info and Confirmation apply one and then
 * show the panel. A click runs the slot's action and starts the hide, so tests settle before they
 * show the pop-up again. The SharedHolder tests cover the holder that the static accessors look
 * the panels up in, including when there is none.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "base/Errors.h"
#include "content/panels/PopUpPanel.h"
#include "platform/DrawList.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "tests/newscrepts/panels/SharedPanelsFixture.h"

using panels_test::SharedPanels;
using Strings = std::vector<std::string>;
using ViewModel = Pop_Panel::ViewModel;

namespace {

class PopUp : public SharedPanels {
 protected:
  // Reads each slot's own active flag, so the answer is the same whether the pop-up itself is open
  // or closed.
  std::vector<bool> slots_shown() {
    std::vector<bool> shown;
    for (int i = 0; i < content::kPopUpSlots; ++i)
      shown.push_back(named("PopupButton" + std::to_string(i)).active_self());
    return shown;
  }
  // The returned action writes to the fixture's notes, which lets a test see which actions ran, in
  // what order and how often.
  std::function<void()> note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  Strings notes;
};

}  // namespace

TEST_F(PopUp, InfoShowsOneOkButtonThatClosesThePopUpAndRunsOnCloseOnce) {
  pop.Info("Congratulations!", "You have successfully completed this Game Mode", note("closed"));
  EXPECT_EQ(pop._CurrentShowState(), Show_State::ShowAnimation2);
  EXPECT_EQ(named("PopupTitle").get<engine::UiText>()->text, "Congratulations!");
  EXPECT_EQ(named("PopupMessage").get<engine::UiText>()->text,
            "You have successfully completed this Game Mode");
  // Three slots exist and one button is given, so the other two must be switched off.
  EXPECT_EQ(slots_shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(label("PopupButton0"), "Ok");
  settle();
  EXPECT_EQ(pop._CurrentShowState(), Show_State::_Show2);

  // The one button sits in the middle of the card, not in the first of three places.
  h.frames(1);
  // Layout needs a frame to place the button, which is why the rectangles are read only now.
  const auto button = named("PopupButton0").get<engine::UiRect>()->screen_rect();
  const auto card = named("PopupCard").get<engine::UiRect>()->screen_rect();
  ASSERT_TRUE(button && card);
  EXPECT_NEAR(button->x + button->w / 2, card->x + card->w / 2, 0.5f);

  ASSERT_TRUE(click("PopupButton0"));
  // The action runs straight away, while the pop-up is still closing.
  EXPECT_EQ(notes, Strings{"closed"});
  EXPECT_EQ(pop._CurrentShowState(), Show_State::_HideAnimation2);
  // A second tap on the closing pop-up answers nothing more.
  click("PopupButton0");
  settle();
  EXPECT_EQ(notes, Strings{"closed"});
  EXPECT_FALSE(pop.Showing1());
  EXPECT_EQ(pop._CurrentShowState(), Show_State::Hide2);
}

TEST_F(PopUp, ShowingFadesThePanelInAndHidingFadesItOut) {
  // The dim layer is the one plain-colour quad of the pop-up.
  auto dim = [&] {
    engine::DrawList out;
    ui.draw(world(), out);
    for (const auto& c : out.commands)
      if (const auto* q = std::get_if<engine::QuadCommand>(&c); q && q->texture.empty())
        return q->color.a;
    return 0.0f;
  };
  pop.Info("Hello", "", nullptr);
  EXPECT_EQ(dim(), 0.0f);
  // Six frames stop part-way through the fade, where the alpha must lie strictly between nothing
  // and its full value.
  h.frames(6);
  const float fading_in = dim();
  EXPECT_GT(fading_in, 0.0f);
  EXPECT_LT(fading_in, 0.7f);
  settle();
  const float full = dim();
  EXPECT_GT(full, 0.7f);
  pop.Hide1(true, nullptr);
  h.frames(6);
  EXPECT_GT(dim(), 0.0f);
  EXPECT_LT(dim(), full);
}

// The slot decides the answer: slot 0 passes false and slot 1 passes true. Clicking Yes and then
// No therefore collects {true, false}, and it also shows that the second question does not reuse
// the first one's callback.
TEST_F(PopUp, ConfirmationAnswersNoFromSlotZeroAndYesFromSlotOne) {
  std::vector<bool> answers;
  auto ask = [&] {
    pop.Confirmation("Restart?", "Your moves will be lost",
                     [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(slots_shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(label("PopupButton0"), "No");
    EXPECT_EQ(label("PopupButton1"), "Yes");
  };
  ask();
  ASSERT_TRUE(click("PopupButton1"));
  // The pop-up must be fully hidden before it is asked again, since showing one that is still
  // showing throws.
  settle();
  ask();
  ASSERT_TRUE(click("PopupButton0"));
  settle();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));

  // Without a callback a button only closes the pop-up.
  pop.Confirmation("Quit?", "", nullptr);
  ASSERT_TRUE(click("PopupButton1"));
  EXPECT_EQ(pop._CurrentShowState(), Show_State::_HideAnimation2);
  settle();
  EXPECT_FALSE(pop.Showing1());
}

// The button count has to be checked before anything is written. Title, message, slots, labels and
// the stored view model are all compared with the earlier content, so a check made half-way
// through applying would be noticed.
TEST_F(PopUp, TooManyButtonsFailsBeforeAnyChange) {
  pop.MViewModel({"Before", "as it was", {{"Keep", note("kept")}}});
  ViewModel crowded{"After", "changed", {}};
  // The <= is deliberate: it adds one button more than there are slots, four for three, the
  // smallest number that must fail.
  for (int i = 0; i <= content::kPopUpSlots; ++i)
    crowded.Buttons1.push_back({"B" + std::to_string(i), note("crowded")});
  try {
    pop.MViewModel(crowded);
    FAIL() << "no error";
  } catch (const engine::GameError& e) {
    EXPECT_STREQ(e.what(), "Too Many Buttons");
  }
  EXPECT_EQ(pop.MViewModel().Title1, "Before");
  EXPECT_EQ(named("PopupTitle").get<engine::UiText>()->text, "Before");
  EXPECT_EQ(named("PopupMessage").get<engine::UiText>()->text, "as it was");
  EXPECT_EQ(slots_shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(label("PopupButton0"), "Keep");
  pop.Show1(false, nullptr);
  // The old action must still be connected as well; a note of "crowded" would mean the refused
  // model had reached the button.
  click("PopupButton0");
  EXPECT_EQ(notes, Strings{"kept"});
}

// Slots are reused, so applying a model must drop the old listener before adding the new one.
// Otherwise one click on slot 0 would run both "first" and "newest".
TEST_F(PopUp, ReapplyingAViewModelReplacesTheClickActionOfASlot) {
  pop.MViewModel({"One", "", {{"A", note("first")}, {"B", note("second slot")}}});
  pop.MViewModel({"Two", "", {{"C", note("newest")}}});
  EXPECT_EQ(named("PopupButton0").get<engine::UiButton>()->listener_count(), 1u);
  // The hidden slot kept its old label; it cannot be clicked while hidden.
  EXPECT_EQ(label("PopupButton1"), "B");
  pop.Show1(false, nullptr);
  EXPECT_FALSE(click("PopupButton1"));
  ASSERT_TRUE(click("PopupButton0"));
  EXPECT_EQ(notes, Strings{"newest"});
}

// The first half changes the caller's model after applying it, the second changes the one read
// back. Neither may reach the content the panel holds.
TEST_F(PopUp, TheViewModelIsACopyBothWays) {
  ViewModel v{"Title", "Message", {{"Ok", nullptr}}};
  pop.MViewModel(v);
  v.Title1 = "changed after applying";
  ViewModel read = pop.MViewModel();
  read.Buttons1.clear();
  EXPECT_EQ(pop.MViewModel().Title1, "Title");
  EXPECT_EQ(pop.MViewModel().Buttons1.size(), 1u);
}

// Info applies its content first and shows second, so the exception does not undo the new title. A
// caller that catches it is left with a shown pop-up carrying the second text.
TEST_F(PopUp, ShowingAShownPopUpFailsAfterTheNewContentIsApplied) {
  pop.Info("First", "", nullptr);
  EXPECT_THROW(pop.Info("Second", "", nullptr), engine::InvalidOperation);
  EXPECT_EQ(named("PopupTitle").get<engine::UiText>()->text, "Second");
}

// Uses the bare harness because the SharedPanels fixture would build a holder. The two accessors
// differ: the pop-up's throws, while the pause panel's returns an empty reference that callers
// have to test.
TEST(SharedHolder, WithoutAHolderThePopUpIsAnErrorAndThePausePanelIsEmpty) {
  testing_support::Harness h;
  EXPECT_THROW(UIShared_Manager::PopUpPanel1(), engine::MissingValue);
  EXPECT_FALSE(UIShared_Manager::PausePanel1());
  EXPECT_FALSE(UIShared_Manager::ModalOpen());
}

TEST(SharedHolder, TheFirstHolderKeepsItsPanelsAcrossScenesAndASecondRemovesItself) {
  testing_support::Harness h;
  h.add_scene("First", [](engine::World& w) { content::build_shared_panels(w); });
  h.add_scene("Again", [](engine::World& w) { content::build_shared_panels(w); });
  h.start();
  const engine::Ref<Pop_Panel> first = UIShared_Manager::PopUpPanel1();
  h.load("Again");
  EXPECT_EQ(UIShared_Manager::PopUpPanel1().get(), first.get());
  // Destroyed entities can still be in the list, hence the test for alive() before counting by
  // name.
  int holders = 0;
  for (const auto& e : h.world().entities())
    if (e->alive() && e->name() == "UIShared_Manager") ++holders;
  EXPECT_EQ(holders, 1);
}

// A long label would run out of its button; it wraps and the buttons share the card, and the
// next short answers get their own size back.
TEST_F(PopUp, LongLabelsWrapInWiderButtonsAndShortOnesGoBack) {
  // Runs a frame first, so that the width belongs to the content just applied and not to the
  // previous layout.
  const auto width = [this](const std::string& slot) {
    h.frames(1);
    return named(slot).get<engine::UiRect>()->screen_rect()->w;
  };
  pop.Confirmation("Sure?", "", nullptr);
  settle();
  const float narrow = width("PopupButton0");
  // This local hides the fixture's label() for the rest of the test. It refers to the text
  // component itself, so later checks see its current wrap flag.
  const auto label = named("PopupButton0Label").get<engine::UiText>();
  EXPECT_FALSE(label->wrap);

  // Hiding without animation finishes inside the call, which makes the Show1 below legal without a
  // settle.
  pop.Hide1(false, nullptr);
  pop.MViewModel(
      {"Welcome back", "", {{"Continue where you left off", nullptr}, {"Start again", nullptr}}});
  pop.Show1(false, nullptr);
  EXPECT_GT(width("PopupButton0"), narrow * 1.3f);
  EXPECT_TRUE(label->wrap);
  const auto card = named("PopupCard").get<engine::UiRect>()->screen_rect();
  const auto last = named("PopupButton1").get<engine::UiRect>()->screen_rect();
  // Wider buttons may not push the last one past the right edge of the card.
  EXPECT_LE(last->x + last->w, card->x + card->w);

  pop.Hide1(false, nullptr);
  pop.Confirmation("Sure?", "", nullptr);
  settle();
  EXPECT_NEAR(width("PopupButton0"), narrow, 0.5f);
  EXPECT_FALSE(label->wrap);
}
