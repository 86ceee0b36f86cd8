#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Input.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiText.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using Clicks = std::vector<std::string>;

namespace {

class ClickRouting : public ui_testing::UiScene {
 protected:
  // Two buttons of the same size at the centre (screen 220..320 x 430..530); Front is the
  // later sibling, so it lies on top.
  Entity& back = button("Back", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Entity& front = button("Front", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
  const Vec2 centre{270, 480};
};

// A level tile that counts its clicks by overriding the receiver.
class CountingTile : public UiClickReceiver {
 public:
  int clicks = 0;

 protected:
  void on_click() override { ++clicks; }
};

// Reads the pointer the way the board does, every frame, and asks whether a widget is there.
class BoardProbe : public Component {
 public:
  std::vector<bool> taps_over_ui;

 protected:
  void on_frame() override {
    if (Input::pointer_went_down()) taps_over_ui.push_back(UiSystem::pointer_over_ui());
  }
};

}  // namespace

TEST_F(ClickRouting, TheTopmostActiveInteractableWidgetTakesTheClick) {
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Front"});

  front.set_active(false);
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Back"});

  // A disabled button shows as such and keeps the click from what lies beneath it.
  front.set_active(true);
  front.get<UiButton>()->interactable = false;
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{});
  EXPECT_FALSE(ui.target_at(world(), centre));

  // A child is drawn over its parent, so it wins over it.
  front.set_active(false);
  button("BackChild", back, {0, 0}, {0, 0}, {100, 100});
  h.tap({225, 435});
  h.tap({315, 525});
  EXPECT_EQ(take_clicks(), (Clicks{"BackChild", "Back"}));
}

TEST_F(ClickRouting, ImagesStopClicksAndPassThemUpToTheirButton) {
  // An icon and a label on the button: a click on them is a click on the button.
  widget("Icon", front, {0.5f, 0.5f}, {0, 0}, {80, 80}).add<UiImage>("icon_undo");
  widget("Label", front, {0.5f, 0.5f}, {0, 0}, {200, 200}).add<UiText>("Undo");
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Front"});

  // A decoration laid over the buttons lets clicks through; a panel's backdrop does not.
  Entity& glow = widget("Glow", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
  glow.add<UiImage>("glow").catches_clicks = false;
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Front"});

  Entity& panel = widget("Panel", canvas, {0, 0}, {0, 0}, {1080, 1920});
  panel.add<UiImage>("panel");
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{});
  panel.set_active(false);
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Front"});
}

TEST_F(ClickRouting, AClickNeedsThePointerToGoDownAndUpOnTheSameWidget) {
  button("Other", canvas, {0, 0}, {0, 0}, {200, 200});
  // Down on Front, up on Other: neither is clicked.
  Input::feed_pointer_down(centre);
  h.frames(1);
  EXPECT_EQ(ui.pressed(), front.ref());
  Input::feed_pointer_up({50, 50});
  h.frames(1);
  EXPECT_EQ(take_clicks(), Clicks{});
  EXPECT_FALSE(ui.pressed());

  // Sliding off and back before lifting still clicks, once.
  Input::feed_pointer_down(centre);
  h.frames(1);
  Input::feed_pointer_move({50, 50});
  h.frames(1);
  Input::feed_pointer_move(centre);
  h.frames(1);
  EXPECT_EQ(take_clicks(), Clicks{});
  Input::feed_pointer_up(centre);
  h.frames(3);
  EXPECT_EQ(take_clicks(), Clicks{"Front"});

  // A button hidden while held is not clicked on release.
  Input::feed_pointer_down(centre);
  h.frames(1);
  front.set_active(false);
  Input::feed_pointer_up(centre);
  h.frames(1);
  EXPECT_EQ(take_clicks(), Clicks{});
}

TEST_F(ClickRouting, ListenersRunInOrderAndAFailingOneDoesNotStopTheRest) {
  auto& listeners = *front.get<UiButton>();
  listeners.add_listener([] { throw std::runtime_error("no level here"); });
  listeners.add_listener({});  // an absent callback is skipped
  listeners.add_listener([this] { clicks.push_back("second"); });
  EXPECT_EQ(listeners.listener_count(), 3u);
  h.tap(centre);
  EXPECT_EQ(take_clicks(), (Clicks{"Front", "second"}));
  EXPECT_TRUE(h.log().saw("A click listener of 'Front' failed"));
  EXPECT_TRUE(h.log().saw("no level here"));

  listeners.remove_all_listeners();
  EXPECT_EQ(listeners.listener_count(), 0u);
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{});

  // Re-applying a listener from inside a click takes effect from the next click.
  listeners.add_listener([this, &listeners] {
    clicks.push_back("old");
    listeners.remove_all_listeners();
    listeners.add_listener([this] { clicks.push_back("new"); });
  });
  h.tap(centre);
  h.tap(centre);
  EXPECT_EQ(take_clicks(), (Clicks{"old", "new"}));
}

TEST_F(ClickRouting, ReceiversTakeClicksOnAnyWidgetAfterTheButtonOfTheirEntity) {
  Entity& tile = widget("Tile", canvas, {0, 1}, {0, 0}, {200, 200});
  tile.add<UiImage>("tile");
  CountingTile& counter = tile.add<CountingTile>();
  h.tap({50, 910});
  EXPECT_EQ(counter.clicks, 1);

  front.add<UiClickReceiver>([this] { clicks.push_back("toggle"); });
  h.tap(centre);
  EXPECT_EQ(take_clicks(), (Clicks{"Front", "toggle"}));

  // A listener that destroys its own button ends the click there.
  front.get<UiButton>()->add_listener([this] { world().destroy_now(front); });
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Front"});
  h.tap(centre);
  EXPECT_EQ(take_clicks(), Clicks{"Back"});
}

TEST_F(ClickRouting, ScriptedClicksRefuseWidgetsThePlayerCouldNotClick) {
  Entity& tile = widget("Tile", canvas, {0, 0}, {0, 0}, {100, 100});
  tile.add<UiClickReceiver>([this] { clicks.push_back("Tile"); });
  Entity& label = widget("Label", canvas, {0, 0}, {0, 0}, {100, 100});
  label.add<UiText>("LEVEL");
  Entity& hidden = button("Hidden", canvas, {0, 0}, {0, 0}, {100, 100});
  hidden.set_active(false);
  Entity& disabled = button("Disabled", canvas, {0, 0}, {0, 0}, {100, 100});
  disabled.get<UiButton>()->interactable = false;
  Entity& switched_off = button("SwitchedOff", canvas, {0, 0}, {0, 0}, {100, 100});
  switched_off.get<UiButton>()->set_enabled(false);

  struct Case {
    Entity* target;
    bool clicked;
  };
  for (const Case& c : {Case{&front, true}, Case{&tile, true}, Case{&label, false},
                        Case{&hidden, false}, Case{&disabled, false}, Case{&switched_off, false}}) {
    SCOPED_TRACE(c.target->name());
    EXPECT_EQ(ui.click(*c.target), c.clicked);
    EXPECT_EQ(take_clicks(), c.clicked ? Clicks{c.target->name()} : Clicks{});
  }
}

TEST_F(ClickRouting, TheBoardStillSeesEveryTapAndCanTellOnesOverTheInterface) {
  BoardProbe& board = world().create("LevelManager").add<BoardProbe>();
  h.tap(centre);
  h.tap({50, 50});
  EXPECT_EQ(board.taps_over_ui, (std::vector<bool>{true, false}));
  EXPECT_EQ(take_clicks(), Clicks{"Front"});
}

TEST_F(ClickRouting, ButtonsLookPressedWhileHeldOverThemAndDimmedWhenDisabled) {
  front.get<UiButton>()->pressed_tint = Color{0.5f, 0.5f, 0.5f, 1};
  auto front_colour = [this] { return quads().back().color; };
  EXPECT_EQ(front_colour(), Color::white());
  Input::feed_pointer_down(centre);
  h.frames(1);
  EXPECT_EQ(front_colour(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Input::feed_pointer_move({50, 50});
  h.frames(1);
  EXPECT_EQ(front_colour(), Color::white());
  Input::feed_pointer_up({50, 50});
  h.frames(1);

  front.get<UiImage>()->color = Color{1, 0, 0, 1};
  front.get<UiButton>()->interactable = false;
  EXPECT_EQ(front_colour(), (Color{0.78f, 0, 0, 0.5f}));
}
