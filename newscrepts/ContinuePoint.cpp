/*
 * Stores the name of the mode played last and turns it back into a level to continue with. The
 * stored text is matched against the known mode names, then the modes are tried in a ring,
 * starting from the match, until one is available and has a level left.
 */
#include "newscrepts/ContinuePoint.h"

#include <algorithm>

#include "newscrepts/Ppref_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "platform/Log.h"

void ContinuePoint::Played(GameMode mode) { Ppref_Manager::SetString(kKey, GameModeName(mode)); }

std::optional<LoadGameData> ContinuePoint::Target() {
  if (!Ppref_Manager::HasKey(kKey)) return std::nullopt;
  const std::string name = Ppref_Manager::GetString(kKey, "");
  const auto last = std::find_if(AllGameModes.begin(), AllGameModes.end(),
                                 [&name](GameMode m) { return GameModeName(m) == name; });
  if (last == AllGameModes.end()) {
    // Static, so the warning appears once per process however often Target is asked.
    static bool reported = false;
    if (!reported)
      engine::Log::warning("Stored key \"" + std::string(kKey) + "\" holds \"" + name +
                           "\", not Easy, Normal or Hard; Continue stays hidden until a level "
                           "is played");
    reported = true;
    return std::nullopt;
  }
  // A finished mode hands on to the next one, so Continue still leads somewhere to play.
  const std::size_t first = static_cast<std::size_t>(last - AllGameModes.begin());
  for (std::size_t k = 0; k < AllGameModes.size(); ++k) {
    // The remainder wraps past the last mode: with Normal stored, first is 1 and the order tried
    // is Normal, Hard, Easy.
    const GameMode mode = AllGameModes[(first + k) % AllGameModes.size()];
    if (!Res_Manager::ModeAvailable(mode)) continue;
    const Level current = Res_Manager::GetLevel(mode);
    // Level number 0 means the mode has nothing left to play, so the search moves on.
    if (current.no != 0) return LoadGameData{mode, current};
  }
  return std::nullopt;
}
