#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "newscrepts/SSimple_Coroutine.h"
#include "tests/newscrepts/routines/RoutineFixture.h"

using engine::Time;
using routines_test::Recorder;
using routines_test::RoutineFixture;
using SC = SSimple_Coroutine;

namespace {

struct EndingTween {
  std::string name;
  float start, end, speed;
};

class EndingTweens : public RoutineFixture, public ::testing::WithParamInterface<EndingTween> {};

}  // namespace

// A tween that reaches its end: one report per step from the start call on, each a step of
// speed * dt toward the end and never past it, the last exactly the end, with the end callback.
TEST_P(EndingTweens, ReportEveryStepNeverPassTheEndAndEndOnItExactly) {
  const auto [name, start, end, speed] = GetParam();
  const float dt = 1 / 60.f;
  frames(1, dt);  // so the step inside the start call has a frame time
  host.run(SC::MoveTowardsEnumerator(start, end, rec.report(), rec.finish(), speed));
  ASSERT_EQ(rec.reports.size(), 1u) << "the first report comes inside the start call";
  EXPECT_FLOAT_EQ(rec.reports[0], start + std::copysign(speed * dt, end - start));

  const int stepped = frames_until([&] { return rec.finished > 0; }, 1000, dt);
  EXPECT_EQ(rec.reports.size(), std::size_t(stepped) + 1);
  EXPECT_TRUE(rec.ended_with_last_report());
  EXPECT_EQ(rec.reports.back(), end);
  const float lo = std::min(start, end), hi = std::max(start, end);
  for (float v : rec.reports) EXPECT_TRUE(v >= lo && v <= hi) << v;
  // Full steps all the way, but for the last one, which may be shorter.
  for (std::size_t i = 0; i + 2 < rec.reports.size(); ++i)
    EXPECT_NEAR(std::fabs(rec.reports[i + 1] - rec.reports[i]), speed * dt, 1e-4f);
  frames(5);
  EXPECT_EQ(rec.finished, 1);
  EXPECT_EQ(world.routines().running_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tweens, EndingTweens,
                         ::testing::Values(EndingTween{"ZeroToOneAtFive", 0, 1, 5},
                                           EndingTween{"TenDownToZero", 10, 0, 5},
                                           EndingTween{"AcrossZero", -2, 3, 7}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoutineFixture, TweenWithEqualEndsEndsInItsFirstStepWithoutAReport) {
  frames(1);
  host.run(SC::MoveTowardsEnumerator(2, 2, rec.report(), rec.finish(), 5.0f));
  EXPECT_EQ(rec.finished, 1);
  EXPECT_TRUE(rec.reports.empty());
}

TEST_F(RoutineFixture, TweensWithoutPositiveSpeedNeverEndButReportEveryFrame) {
  std::vector<Recorder> recs(3);
  host.run(SC::MoveTowardsEnumerator(0, 1, recs[0].report(), recs[0].finish(), 0.0f));
  host.run(SC::MoveTowardsEnumerator(0, 1, recs[1].report(), recs[1].finish(),
                                     [](float) { return 0.0f; }));
  host.run(SC::MoveTowardsEnumerator(0, 1, recs[2].report(), recs[2].finish(),
                                     [](float) { return -1.0f; }));
  frames(300);
  for (const Recorder& r : recs) {
    EXPECT_EQ(r.finished, 0);
    EXPECT_EQ(r.reports.size(), 301u);
  }
  EXPECT_EQ(recs[0].reports.back(), 0.0f);
  host.stop_routines();
  frames(1);
  EXPECT_EQ(recs[0].reports.size(), 301u);
}

TEST_F(RoutineFixture, SpeedFunctionIsAskedWithTheValueBeforeEachStep) {
  std::vector<float> asked;
  const float dt = 1 / 60.f;
  frames(1, dt);
  host.run(SC::MoveTowardsEnumerator(1, 4, rec.report(), rec.finish(), [&](float c) {
    asked.push_back(c);
    return 1 + c;  // faster as it goes
  }));
  frames_until([&] { return rec.finished > 0; }, 1000, dt);
  ASSERT_TRUE(rec.ended_with_last_report());
  ASSERT_EQ(asked.size(), rec.reports.size());
  EXPECT_EQ(asked[0], 1.0f);
  for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_EQ(asked[i], rec.reports[i - 1]);
  EXPECT_EQ(rec.reports.back(), 4.0f);
}

TEST_F(RoutineFixture, EmptySpeedFunctionMovesOneUnitPerSecond) {
  frames(1, 1 / 16.f);
  host.run(SC::MoveTowardsEnumerator(0, 1, rec.report(), rec.finish(), SC::SpeedFunction()));
  EXPECT_EQ(rec.reports[0], 1 / 16.f);
  EXPECT_EQ(frames_until([&] { return rec.finished > 0; }, 100, 1 / 16.f), 15);
}

TEST_F(RoutineFixture, NothingHappensUntilATweenIsRun) {
  engine::Routine tween = SC::MoveTowardsEnumerator(0, 1, rec.report(), nullptr, 5);
  frames(10);
  EXPECT_TRUE(rec.reports.empty());
  host.run(std::move(tween));
  EXPECT_EQ(rec.reports.size(), 1u);
}

namespace {

struct AngleTween {
  std::string name;
  float start, end;
  bool climbs;  // the short way round goes up (past 360) rather than down (below 0)
};

class AngleTweens : public RoutineFixture, public ::testing::WithParamInterface<AngleTween> {};

}  // namespace

TEST_P(AngleTweens, TurnTheShortWayWithoutWrappingAndEndOnTheEndAngle) {
  const auto [name, start, end, climbs] = GetParam();
  frames(1);
  host.run(SC::MoveTowardsAngleEnumerator(start, end, rec.report(), rec.finish(), 90));
  frames_until([&] { return rec.finished > 0; }, 1000);
  ASSERT_TRUE(rec.ended_with_last_report());
  EXPECT_EQ(rec.reports.back(), end);
  // 20 degrees at 1.5 degrees a frame: 13 full steps, then the end.
  ASSERT_EQ(rec.reports.size(), 14u);
  for (std::size_t i = 0; i + 2 < rec.reports.size(); ++i)
    EXPECT_EQ(rec.reports[i + 1] > rec.reports[i], climbs);
  const float turned = rec.reports[rec.reports.size() - 2];
  EXPECT_TRUE(climbs ? turned > 360 : turned < 0) << turned;
}

INSTANTIATE_TEST_SUITE_P(Tweens, AngleTweens,
                         ::testing::Values(AngleTween{"UpPast360", 350, 10, true},
                                           AngleTween{"DownPastZero", 10, 350, false}),
                         [](const auto& info) { return info.param.name; });

namespace {

struct Easing {
  std::string name;
  float lerp_speed;  // times the frame time 1/16 s, a steady factor k
  float target;
  bool ends;
  int frames_to_end;  // steps after the start call; 0: ends inside it
};

class Easings : public RoutineFixture, public ::testing::WithParamInterface<Easing> {};

}  // namespace

// The end test is v >= 1 on 32-bit values: with k below one half the value settles just under
// 1, with k of one half or more rounding carries it to 1.
TEST_P(Easings, EndOnlyWhenAStepReachesOne) {
  const auto [name, lerp_speed, target, ends, frames_to_end] = GetParam();
  const float dt = 1 / 16.f;
  frames(1, dt);
  host.run(SC::_LerpNormalizedEnumerator(rec.report(), rec.finish(), lerp_speed, 0, target));
  const int stepped = frames_until([&] { return rec.finished > 0; }, 2000, dt);
  if (ends) {
    EXPECT_EQ(stepped, frames_to_end);
    EXPECT_TRUE(rec.ended_with_last_report());
    EXPECT_EQ(rec.reports.back(), 1.0f);
  } else {
    EXPECT_EQ(rec.finished, 0);
    EXPECT_EQ(rec.reports.size(), 2001u) << "it keeps reporting every frame";
    EXPECT_LT(rec.reports.back(), 1.0f);
    EXPECT_NEAR(rec.reports.back(), target, 1e-6f) << "the factor is at most 1: never past it";
  }
}

INSTANTIATE_TEST_SUITE_P(Tweens, Easings,
                         ::testing::Values(Easing{"TenthSettlesBelowOne", 1.6f, 1, false, 0},
                                           Easing{"HalfRoundsUpToOne", 8, 1, true, 24},
                                           Easing{"WholeEndsInTheStartCall", 16, 1, true, 0},
                                           Easing{"FactorClampedToOne", 1000, 1, true, 0},
                                           Easing{"TargetBelowOneNeverEnds", 1000, 0.8f, false, 0}),
                         [](const auto& info) { return info.param.name; });
