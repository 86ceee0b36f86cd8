#include <gtest/gtest.h>

#include "tests/support/ErrorLineCheck.h"

namespace {

class ErrorLineListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    testing_support::ErrorLineCheck::begin_test();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { testing_support::ErrorLineCheck::check(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Test-end events reach the listeners last-added first, so appended after the printer
  // the check fails a test before the printer reports it.
  ::testing::UnitTest::GetInstance()->listeners().Append(new ErrorLineListener);
  return RUN_ALL_TESTS();
}
