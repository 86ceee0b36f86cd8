#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// Base of the errors the game raises on purpose; anything escaping a hook is logged and
// the frame goes on.
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A call in the wrong state: lifting a lifted bottle, showing a shown panel. No message.
class InvalidOperation : public GameError {
 public:
  InvalidOperation() : GameError("") {}
};

// A required value (a callback, a sequence) was absent.
class MissingValue : public GameError {
 public:
  explicit MissingValue(const std::string& what = "") : GameError(what) {}
};

class IndexOutOfRange : public GameError {
 public:
  explicit IndexOutOfRange(const std::string& what = "") : GameError(what) {}
};

class KeyNotFound : public GameError {
 public:
  explicit KeyNotFound(const std::string& what = "") : GameError(what) {}
};

// The one-line description used when an escaped error is logged: its kind and its text.
std::string describe_error(const std::exception& e);
std::string describe_current_error();

}  // namespace engine
