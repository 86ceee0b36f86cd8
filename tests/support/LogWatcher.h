#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "tests/support/ErrorLineCheck.h"

namespace testing_support {

// Starts a fresh log capture and, when asked, keeps expected errors off the terminal. An
// error line the test neither declared with expect_error() nor looked at (saw(), count(),
// errors()) fails it, even one written before a clear().
class LogWatcher {
 public:
  explicit LogWatcher(bool quiet = true) : echo_was_(engine::Log::echo()) {
    ErrorLineCheck::clear_capture();
    if (quiet) engine::Log::set_echo(false);
  }
  ~LogWatcher() { engine::Log::set_echo(echo_was_); }
  LogWatcher(const LogWatcher&) = delete;
  LogWatcher& operator=(const LogWatcher&) = delete;

  const std::vector<engine::LogLine>& lines() const { return engine::Log::captured(); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : lines()) out.push_back(l.text);
    return out;
  }
  // Reading the error lines takes them as looked at: a test that compares them has judged them.
  std::vector<std::string> errors() const {
    ErrorLineCheck::acknowledge();
    std::vector<std::string> out;
    for (const auto& l : lines())
      if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
  }
  // True when some line contains `fragment`. Error lines containing it count as expected.
  bool saw(std::string_view fragment) const { return count(fragment) > 0; }
  int count(std::string_view fragment) const {
    ErrorLineCheck::expect(std::string(fragment));
    int n = 0;
    for (const auto& l : engine::Log::captured())
      if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  void clear() { ErrorLineCheck::clear_capture(); }
  // Lets error lines containing `fragment` pass until the test ends.
  void expect_error(std::string fragment) { ErrorLineCheck::expect(std::move(fragment)); }

 private:
  bool echo_was_;
};

}  // namespace testing_support
