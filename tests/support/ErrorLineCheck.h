#pragma once
#include <string>

namespace testing_support {

// Fails the running test for every error line it wrote that it did not declare. The engine
// turns an exception in a hook or a routine into an error line and goes on, so without
// this a component that throws every frame would pass its test.
class ErrorLineCheck {
 public:
  // Lets error lines containing `fragment` pass for the rest of the running test.
  static void expect(std::string fragment);
  // Reports the error lines written since the last look that no declaration lets pass.
  static void check();
  // Takes every line written so far as looked at by the test.
  static void acknowledge();
  // Checks, then empties the log capture, so a watcher's fresh start hides nothing.
  static void clear_capture();
  // Forgets the declarations and the capture of the test before.
  static void begin_test();
};

}  // namespace testing_support
