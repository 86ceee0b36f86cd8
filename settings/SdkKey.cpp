/*
 * Judges the form of a key by its length first, then by plain character ranges that ignore the
 * locale.
 */
#include "settings/SdkKey.h"

#include <algorithm>

namespace {

constexpr std::size_t kLength = 86;

bool key_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool SdkKey::well_formed(std::string_view text) {
  return text.size() == kLength && std::all_of(text.begin(), text.end(), key_character);
}
