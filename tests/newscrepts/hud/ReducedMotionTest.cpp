/*
 * Checks what the reduced motion setting changes: burst effects are gone before they are drawn
 * while a win still reaches its panel, and the pause buttons fade in place instead of growing. The
 * first test plays a level through a full HUD session, once per setting. The others use a fixture
 * with a bare harness, one uiloading component and three buttons, call Pause and then step time,
 * so scale and alpha can be compared at known moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hud/Celebration.h"
#include "content/scenes/BoardTemplates.h"
#include "newscrepts/Game/UI_Manager.h"
#include "newscrepts/Lev_CompletePanel.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/uiloading.h"
#include "platform/AlphaGroup.h"
#include "platform/Ease.h"
#include "tests/newscrepts/hud/HudSession.h"
#include "tests/support/Harness.h"

namespace {

using engine::Entity;
using engine::Ref;
using Toggle = PlayerSettings::Toggle;

constexpr float kFrame = 1.0f / 64;  // 0.25 s is 16 frames exactly

// An entity without an AlphaGroup counts as fully opaque, so callers need not know whether a fade
// has given it one.
float alpha_of(const Entity& e) {
  const auto group = e.get<engine::AlphaGroup>();
  return group ? group->alpha() : 1.0f;
}

TEST(ReducedMotion, TheBurstsOfAWinAndOfAFilledBottleNeverShowAndTheWinGoesOn) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    hud_test::HudSession s;
    PlayerSettings::SetOn(Toggle::ReducedMotion, reduced);
    s.play(GameMode::Easy, 1);
    for (const auto& [effect, name] :
         {std::pair{content::celebration_template(), "Celebration(Clone)"},
          std::pair{content::full_effect_template(), "FullEffect(Clone)"}}) {
      const Ref<Entity> made = s.world().spawn(effect, {0, 0, 0});
      // Taken away in the frame it was made, before anything is drawn.
      EXPECT_EQ(made && made->active_self(), !reduced) << name;
      s.h().frames(2);
      EXPECT_EQ(static_cast<bool>(s.world().find(name)), !reduced) << name;
    }

    s.win();
    // The celebration is looked for 2.1 s after the win, and one second later the panel must be up
    // under both settings.
    s.h().seconds(2.1f);
    EXPECT_EQ(static_cast<bool>(s.world().find("Celebration(Clone)")), !reduced);
    s.h().seconds(1.0f);
    EXPECT_TRUE(Game::UI_Manager::Instance()->levelCompletePanel->Showing1());
  }
}

class Reveal : public ::testing::Test {
 protected:
  Reveal() {
    h.add_scene("Main", [](engine::World&) {});
    h.start();
    auto& owner = h.world().create("uimanager").add<uiloading>();
    // List order is reveal order: button k starts 16 * k frames after Pause.
    for (int k = 0; k < 3; ++k)
      owner.pausebtn.push_back(h.world().create("Button" + std::to_string(k)).ref());
    pause = &owner;
  }
  testing_support::Harness h{kFrame};
  uiloading* pause = nullptr;
};

TEST_F(Reveal, WithReducedMotionTheButtonsStandAtTheirSizeAndFadeInTurnWithTheSameGaps) {
  PlayerSettings::SetOn(Toggle::ReducedMotion, true);
  pause->Pause();
  // The last button starts at frame 32 and is opaque at 96, so running to frame 116 also checks
  // that finished buttons stay put.
  const int last = 16 * 3 + 64 + 4;
  for (int frame = 0; frame <= last; ++frame) {
    // Frame 0 is checked before time moves: Pause itself must already have hidden the buttons.
    if (frame > 0) h.frames(1);
    for (std::size_t k = 0; k < pause->pausebtn.size(); ++k) {
      const Entity& button = *pause->pausebtn[k];
      // Button 1 at frame 48 gives (48 - 16) / 64 = 0.5. The cast keeps the subtraction signed;
      // with an unsigned k, frames before a button's start would wrap to huge values.
      const float t = static_cast<float>(frame - 16 * static_cast<int>(k)) * kFrame;
      const float want = t <= 0 ? 0 : t >= 1 ? 1 : t;
      ASSERT_EQ(button.transform().local_scale(), engine::Vec3(1, 1, 1)) << k << " at " << frame;
      ASSERT_NEAR(alpha_of(button), want, 1e-4f) << k << " at " << frame;
    }
  }
}

TEST_F(Reveal, AFadeCutShortByTurningReducedMotionOffLeavesNoButtonSeeThrough) {
  PlayerSettings::SetOn(Toggle::ReducedMotion, true);
  pause->Pause();
  // At 0.3 s the first button is part-way, the second has barely begun and the third, due at 0.5
  // s, is still invisible.
  h.seconds(0.3f);
  PlayerSettings::SetOn(Toggle::ReducedMotion, false);
  // This second Pause must drop the fade at once: alpha returns to 1 and the buttons start from
  // scale zero, ready to grow.
  pause->Pause();
  for (const auto& button : pause->pausebtn) {
    EXPECT_EQ(alpha_of(*button), 1.0f);
    EXPECT_EQ(button->transform().local_scale(), engine::Vec3(0, 0, 0));
  }
  h.seconds(2.0f);
  for (const auto& button : pause->pausebtn) {
    EXPECT_EQ(alpha_of(*button), 1.0f);
    EXPECT_EQ(button->transform().local_scale(), engine::Vec3(1, 1, 1));
  }
}

}  // namespace
