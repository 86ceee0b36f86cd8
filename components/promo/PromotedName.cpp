/*
 * Turns a store address into a display name in two steps: it picks the piece of the address that
 * names the game, then splits that into words at characters that are not alphanumeric. When no
 * words are left, the numbered fallback is used.
 */
#include "components/promo/PromotedName.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace components {
namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The part of the address that names the game.
std::string_view naming_part(std::string_view address) {
  // Without a '#', find gives npos and substr keeps the whole address.
  address = address.substr(0, address.find('#'));
  const std::size_t scheme = address.find("://");
  if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  const std::size_t query_at = address.find('?');
  if (query_at != std::string_view::npos) {
    std::string_view query = address.substr(query_at + 1);
    address = address.substr(0, query_at);
    while (!query.empty()) {
      const std::string_view pair = query.substr(0, query.find('&'));
      if (pair.starts_with("id=") && pair.size() > 3) {
        // For "id=a.b.tile_tumble" this part returns "tile_tumble", which ends up as "Tile
        // Tumble".
        const std::string_view id = pair.substr(3);
        const std::size_t dot = id.find_last_of('.');
        return dot == std::string_view::npos ? id : id.substr(dot + 1);
      }
      // The pair goes together with its '&'; min covers the last pair, which has none after it.
      query.remove_prefix(std::min(query.size(), pair.size() + 1));
    }
  }
  // The host is the store's, not the game's.
  const std::size_t path_at = address.find('/');
  if (path_at == std::string_view::npos) return {};
  std::string_view path = address.substr(path_at);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // If only slashes followed the host, the path is empty by now; npos + 1 wraps to 0 and the
  // result is empty too.
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::string promoted_name(std::string_view address, int number) {
  const std::vector<std::string> words = words_of(naming_part(address));
  if (words.empty()) return "Game " + std::to_string(number);
  std::string name;
  for (std::string word : words) {
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    name += (name.empty() ? "" : " ") + word;
  }
  return name;
}

}  // namespace components
