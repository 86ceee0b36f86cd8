/*
 * Judges captured log lines from a cursor shared by the whole process, so each check() takes up
 * where the last one stopped. Whatever empties the capture has to set the cursor back to 0 as
 * well.
 */
#include "tests/support/ErrorLineCheck.h"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace testing_support {
namespace {

struct State {
  std::vector<std::string> expected;
  std::size_t seen = 0;
};

State& state() {
  static State s;
  return s;
}

bool declared(const std::string& text) {
  // A fragment may match anywhere in the line; an empty one would let every line pass.
  for (const auto& fragment : state().expected)
    if (text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace

void ErrorLineCheck::expect(std::string fragment) {
  state().expected.push_back(std::move(fragment));
}

void ErrorLineCheck::check() {
  const auto& lines = engine::Log::captured();
  State& s = state();
  // Someone else emptied the capture; what it held is gone, so start over.
  if (s.seen > lines.size()) s.seen = 0;
  for (; s.seen < lines.size(); ++s.seen) {
    const auto& line = lines[s.seen];
    if (line.level == engine::LogLevel::Error && !declared(line.text))
      ADD_FAILURE() << "error line the test did not expect: " << line.text
                    << "\n(declare it with log().expect_error(...) if the test provokes it)";
  }
}

void ErrorLineCheck::acknowledge() { state().seen = engine::Log::captured().size(); }

void ErrorLineCheck::clear_capture() {
  check();
  engine::Log::clear_capture();
  state().seen = 0;
}

void ErrorLineCheck::begin_test() {
  // Nothing is checked here: lines logged before the test are dropped unjudged.
  state().expected.clear();
  engine::Log::clear_capture();
  state().seen = 0;
}

}  // namespace testing_support
