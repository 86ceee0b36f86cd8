#include <stdexcept>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/Entity.h"
#include "platform/Input.h"
#include "tests/support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// Counts taps and keeps a counter in the store, as a game component would.
struct TapCounter : Component {
  Event<int> Tapped;
  void on_frame() override {
    if (!Input::pointer_went_down()) return;
    const int n = KeyValueStore::current().get_int("taps") + 1;
    KeyValueStore::current().set_int("taps", n);
    Tapped.raise(n);
  }
};

}  // namespace

TEST(Harness, ASessionTapsRecordsEventsAndItsStoreSurvivesAReopen) {
  Harness h;
  h.add_scene("Main", [](World& w) { w.create("Counter").add<TapCounter>(); });
  h.start();
  auto counter = h.world().find("Counter")->get<TapCounter>();
  auto taps = h.record(counter->Tapped);
  h.tap({10, 10});
  h.tap({20, 20});
  EXPECT_EQ(taps->count(), 2u);
  EXPECT_EQ(std::get<0>(taps->calls.back()), 2);
  h.reopen_store();
  EXPECT_EQ(h.store().get_int("taps"), 2);
}

TEST(Harness, EachSessionStartsWithAnEmptyStore) {
  {
    Harness h;
    h.store().set_int("taps", 5);
  }
  Harness fresh;
  EXPECT_FALSE(fresh.store().has_key("taps"));
}

namespace {

// Throws on every frame: the engine logs it and goes on, so only the log shows the fault.
struct ThrowingComponent : Component {
  void on_frame() override { throw std::runtime_error("broken on purpose"); }
};

void run_thrower(Harness& h) {
  h.add_scene("Main", [](World& w) { w.create("Thrower").add<ThrowingComponent>(); });
  h.start();
}

}  // namespace

TEST(Harness, AnErrorLineTheTestDidNotDeclareFailsItEvenAfterAClear) {
  EXPECT_NONFATAL_FAILURE(
      {
        Harness h;
        run_thrower(h);
        h.log().clear();
      },
      "broken on purpose");
  EXPECT_NONFATAL_FAILURE(
      {
        Harness h;
        run_thrower(h);
        testing_support::ErrorLineCheck::check();
      },
      "error line the test did not expect");
}

// The check that runs at the end of every test is what must stay quiet here.
TEST(Harness, ADeclaredErrorLinePasses) {
  Harness h;
  h.log().expect_error("broken on purpose");
  run_thrower(h);
  h.frames(3);
}
