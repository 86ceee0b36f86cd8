/*
 * Turns a caught exception into one line for the log, its kind first and then its text if it has
 * one.
 */
#include "base/Errors.h"

namespace engine {
namespace {

const char* kind_of(const std::exception& e) {
  if (dynamic_cast<const InvalidOperation*>(&e)) return "invalid operation";
  if (dynamic_cast<const MissingValue*>(&e)) return "missing value";
  if (dynamic_cast<const IndexOutOfRange*>(&e)) return "index out of range";
  if (dynamic_cast<const KeyNotFound*>(&e)) return "key not found";
  // The base class is tested last, since it would match each of the kinds above.
  if (dynamic_cast<const GameError*>(&e)) return "error";
  return "unexpected error";
}

}  // namespace

std::string describe_error(const std::exception& e) {
  std::string text = kind_of(e);
  if (e.what() && *e.what()) {
    text += ": ";
    text += e.what();
  }
  return text;
}

std::string describe_current_error() {
  try {
    // Rethrows the exception being handled, so call this only inside a catch block; with none
    // active the program terminates.
    throw;
  } catch (const std::exception& e) {
    return describe_error(e);
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
