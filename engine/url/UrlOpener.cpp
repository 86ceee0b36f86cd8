#include "platform/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/url/HeadlessUrlOpener.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

constexpr std::string_view kScheme = "https://";

bool unsafe(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u == 0x7F;
}

// The address as a log line may show it: control characters could forge further lines.
std::string printable(std::string_view address) {
  std::string out(address);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return unsafe(c) && c != ' '; }, '?');
  return out;
}

}  // namespace

UrlOpener& UrlOpener::of(World& world) {
  if (auto* o = world.system<UrlOpener>()) return *o;
  return world.add_system(std::make_unique<HeadlessUrlOpener>());
}

bool UrlOpener::acceptable(std::string_view address) {
  if (address.size() <= kScheme.size()) return false;
  // The scheme is case-insensitive; the rest of the address is passed on untouched.
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
  const std::string_view rest = address.substr(kScheme.size());
  if (rest.front() == '/') return false;
  return std::none_of(address.begin(), address.end(), unsafe);
}

void UrlOpener::open(std::string_view address) {
  if (!acceptable(address)) {
    Log::error("Refused to open \"" + printable(address) +
               "\": only https:// addresses are opened");
    return;
  }
  launch(std::string(address));
}

}  // namespace engine
