/*
 * Checks the stored sound switch and the buttons that show it. Audio_Manager reads and writes one
 * integer key and raises an event when the switch really changes. Each Button_Sound shows one of
 * two pictures, flips the switch when tapped and follows changes made elsewhere, so several
 * buttons on a screen agree. The store is filled before a scene is built where a test needs a
 * given starting state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "newscrepts/Audio_Manager.h"
#include "newscrepts/Button_Sound.h"
#include "platform/Entity.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "tests/support/Harness.h"

using testing_support::Harness;

// An absent key reads as on, and of the stored numbers tried only 1 does. A write that matches
// what is read changes nothing: 2 reads as off, so writing off leaves the 2 in place and raises no
// event, while writing on stores 1 and raises one.
TEST(SoundSwitch, StoresOnlyRealChangesAndAnnouncesThem) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool reads;
    bool write;
    int stored_after;  // -1: still absent
    bool announced;
  };
  const Case cases[] = {
      {"fresh install, on again", std::nullopt, true, true, -1, false},
      {"fresh install, off", std::nullopt, true, false, 0, true},
      {"off, off again", 0, false, false, 0, false},
      {"off, on", 0, false, true, 1, true},
      {"on, off", 1, true, false, 0, true},
      {"2 reads as off, off", 2, false, false, 2, false},
      {"2 reads as off, on", 2, false, true, 1, true},
  };
  Harness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.store().delete_all();
    if (c.stored) h.store().set_int("_SoundEnable", *c.stored);
    EXPECT_EQ(Audio_Manager::_SoundEnable(), c.reads);
    // Recording starts after the store is prepared and read, so only the write below can be
    // counted.
    auto changes = h.record(Audio_Manager::_SStateChanged);
    Audio_Manager::_SoundEnable(c.write);
    EXPECT_EQ(h.store().get_int("_SoundEnable", -1), c.stored_after);
    ASSERT_EQ(changes->count(), c.announced ? 1u : 0u);
    if (c.announced) {
      EXPECT_EQ(std::get<0>(changes->calls[0]), c.write);
    }
    EXPECT_EQ(Audio_Manager::_SoundEnable(), c.write);
  }
}

TEST(SoundSwitch, IsKeptAcrossARestart) {
  Harness h;
  Audio_Manager::_SoundEnable(false);
  h.reopen_store();
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
}

namespace {

// Two sound toggles on one screen (540x960, so a screen pixel is two reference pixels).
class SoundToggles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taps reach the buttons through this system, so it is added before the scene starts.
    h.world().add_system(std::make_unique<engine::UiSystem>());
    h.add_scene("Menu", [this](engine::World& w) {
      engine::Entity& canvas = w.create("Canvas");
      canvas.add<engine::UiCanvas>();
      toggle(w, canvas, "SoundA", {-200, 0});
      toggle(w, canvas, "SoundB", {200, 0});
    });
    h.start();
  }

  // The position is an offset from the canvas centre in reference pixels, two to a screen pixel.
  // SoundA at -200 lies 100 screen pixels left of the centre at 270, hence 170, and SoundB lies at
  // 370. The size of 160 covers 80 screen pixels, so the two do not overlap.
  static void toggle(engine::World& w, engine::Entity& canvas, const std::string& name,
                     engine::Vec2 position) {
    engine::Entity& e = w.create(name, &canvas.transform());
    e.add<engine::UiRect>(engine::Vec2{0.5f, 0.5f}, position, engine::Vec2{160, 160});
    e.add<engine::UiImage>();
    e.add<engine::UiButton>();
    e.add<Button_Sound>()._soundOnandOFFBtn = {"sound_on", "sound_off"};
  }

  // Looks the entity up with find_any and reads the texture name, which shows the picture without
  // any drawing.
  std::string picture(const std::string& name) {
    return h.world().find_any(name)->get<engine::UiImage>()->texture;
  }
  engine::Entity& entity(const std::string& name) { return *h.world().find_any(name); }

  const engine::Vec2 a{170, 480};  // SoundA's centre in screen pixels
  Harness h;
};

}  // namespace

// Tapping SoundA turns the sound off and tapping SoundB turns it on again. Both pictures are
// checked each time, because the button that was not tapped can learn of the change only through
// the shared switch.
TEST_F(SoundToggles, BothTogglesFollowEitherClick) {
  EXPECT_EQ(picture("SoundA"), "sound_on");
  EXPECT_EQ(picture("SoundB"), "sound_on");
  h.tap(a);
  EXPECT_FALSE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(picture("SoundA"), "sound_off");
  EXPECT_EQ(picture("SoundB"), "sound_off");
  h.tap({370, 480});
  EXPECT_TRUE(Audio_Manager::_SoundEnable());
  EXPECT_EQ(picture("SoundA"), "sound_on");
  EXPECT_EQ(picture("SoundB"), "sound_on");
}

// SoundB is inactive while SoundA turns the sound off, so it has to read the switch again when it
// is enabled. Its next tap then turns the sound on, as its picture suggests.
TEST_F(SoundToggles, ADisabledToggleShowsTheSwitchAsItIsWhenEnabledAgain) {
  entity("SoundB").set_active(false);
  h.tap(a);
  entity("SoundB").set_active(true);
  EXPECT_EQ(picture("SoundB"), "sound_off") << "it missed the change while disabled";
  h.tap({370, 480});
  EXPECT_TRUE(Audio_Manager::_SoundEnable()) << "its own tap does what it shows";
  EXPECT_EQ(picture("SoundB"), "sound_on");
}

// The value 2 is stored before the scene is built and reads as off, so the button has to take its
// first picture from the switch and not from the first entry of its list.
TEST(SoundToggle, ShowsTheStoredSwitchWhenCreated) {
  Harness h;
  h.store().set_int("_SoundEnable", 2);
  h.add_scene("Menu", [](engine::World& w) {
    engine::Entity& e = w.create("Sound");
    e.add<engine::UiImage>();
    e.add<engine::UiButton>();
    e.add<Button_Sound>()._soundOnandOFFBtn = {"sound_on", "sound_off"};
  });
  h.start();
  EXPECT_EQ(h.world().find("Sound")->get<engine::UiImage>()->texture, "sound_off");
}
