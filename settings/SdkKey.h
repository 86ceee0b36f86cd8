#pragma once
#include <string>
#include <string_view>

// The ad service's licence key. It is a secret: this type never turns into text on its own,
// so it cannot slip into a log line or an error message by accident. reveal() is meant for
// one place only, the hand-over to the ad service.
class SdkKey {
 public:
  SdkKey() = default;
  explicit SdkKey(std::string text) : text_(std::move(text)) {}

  // 86 characters, each a letter, a digit or an underscore.
  static bool well_formed(std::string_view text);
  bool well_formed() const { return well_formed(text_); }
  bool present() const { return !text_.empty(); }

  // The key itself, for the ad service.
  std::string_view reveal() const { return text_; }

 private:
  std::string text_;
};
