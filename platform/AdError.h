#pragma once
#include <string>

namespace engine {

// Why an advertisement could not be loaded or shown, as the ad service reports it.
struct AdError {
  int code = 0;
  std::string message;

  // The one-line form for logs: "No fill (code 204)".
  std::string text() const { return message + " (code " + std::to_string(code) + ")"; }
};

}  // namespace engine
