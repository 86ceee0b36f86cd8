#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

// Starts a fresh log capture and, when asked, keeps expected errors off the terminal.
class LogWatcher {
 public:
  explicit LogWatcher(bool quiet = true) : echo_was_(engine::Log::echo()) {
    engine::Log::clear_capture();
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
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& l : lines())
      if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
  }
  // True when some line contains `fragment`.
  bool saw(std::string_view fragment) const { return count(fragment) > 0; }
  int count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines())
      if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  void clear() { engine::Log::clear_capture(); }

 private:
  bool echo_was_;
};

}  // namespace testing_support
