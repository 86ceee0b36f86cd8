/*
 * Keeps one part-played board per game mode in the key-value store and puts it back on request.
 * Save turns the live board into whole units through snapshot and writes it as text; Find reads
 * that text, checks it against the level and hands it out; Resume rebuilds the bottles and the
 * undo history from it. Call Find before Resume, which does not check the level itself. The flag
 * `resuming` is shared by Save and Resume so that restoring does not trigger saving.
 */
#include "newscrepts/ResumeStore.h"

#include <cmath>

#include "base/JsonError.h"
#include "newscrepts/Level_Manager.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace {

using Units = SavedBoard::Units;

// While a saved board is being put back, the board's own hooks would save it half-restored.
bool resuming = false;

// Every unit of the bands, bottom first; nothing when a band is not a whole number of units,
// which only a running pour leaves.
std::optional<Units> units_of(const std::vector<LiquidData>& bands) {
  Units units;
  for (const LiquidData& band : bands) {
    // Refusing fractions keeps the cast below from silently dropping liquid. Bands of 2 units of
    // colour 3 and 1 of colour 5 become 3, 3, 5.
    if (band.value < 0 || band.value != std::floor(band.value)) return std::nullopt;
    units.insert(units.end(), static_cast<std::size_t>(band.value), band.groupId);
  }
  return units;
}

// The reverse of units_of: 3, 3, 5 becomes a band of 2 and a band of 1. Neighbouring bands of one
// colour come back merged, and empty bands do not come back.
std::vector<LiquidData> bands_of(const Units& units) {
  std::vector<LiquidData> bands;
  for (const std::int32_t unit : units) {
    if (bands.empty() || bands.back().groupId != unit)
      bands.push_back({unit, 1});
    else
      bands.back().value += 1;
  }
  return bands;
}

std::optional<SavedBoard> snapshot(const Level_Manager& board) {
  SavedBoard saved;
  saved.mode = board.GameMode();
  saved.level = board.Level().no;
  saved.fingerprint = SavedBoard::Fingerprint(board.Level());
  // The extra bottle stands in the slot of the level's last column once it is out.
  saved.extraBottle = board.Level().map && board.Holders().size() == board.Level().map->size();
  for (const auto& holder : board.Holders()) {
    // One missing bottle or one fractional band gives up the whole snapshot, so a partial board is
    // never returned.
    if (!holder) return std::nullopt;
    std::optional<Units> units = units_of(holder->Bands());
    if (!units) return std::nullopt;
    saved.bottles.push_back(std::move(*units));
  }
  for (const Level_Manager::MoveData& move : board.UndoHistory()) {
    std::optional<Units> from = units_of(move.FromBefore);
    std::optional<Units> to = units_of(move.ToBefore);
    if (!from || !to) return std::nullopt;
    saved.undo.push_back({move.Pour, move.GroupId, static_cast<std::int32_t>(move.Amount),
                          std::move(*from), std::move(*to)});
  }
  return saved;
}

}  // namespace

std::string ResumeStore::KeyOf(GameMode mode) { return "decant.resume." + GameModeName(mode); }

void ResumeStore::Save(const Level_Manager& board) {
  if (resuming || board._IsTra || board.CurrentState() != Level_Manager::State::Playing) return;
  const std::optional<SavedBoard> saved = snapshot(board);
  // The earlier record stays as it was when the board cannot be read in whole units.
  if (!saved) return;
  // Back at the level's start with nothing earned: there is nothing to go on with.
  if (saved->undo.empty() && !saved->extraBottle) {
    // Forget compares the level, so a board kept for another level of the mode survives this.
    Forget(saved->mode, saved->level);
    return;
  }
  // The key names only the mode, so this replaces a board saved for any other level of it.
  engine::KeyValueStore::current().set_string(KeyOf(saved->mode), saved->ToText());
}

void ResumeStore::Forget(GameMode mode, std::int32_t level) {
  engine::KeyValueStore& store = engine::KeyValueStore::current();
  const std::string key = KeyOf(mode);
  if (!store.has_key(key)) return;
  try {
    if (SavedBoard::FromText(store.get_string(key, ""), key).level != level) return;
  } catch (const engine::JsonError&) {
    // Nobody could take it up again anyway.
  }
  // Reached by a record of the given level and by one that cannot be parsed; a readable record of
  // another level has already returned.
  store.delete_key(key);
}

void ResumeStore::ForgetAll() {
  // Deletes without parsing, whichever level each mode's record belongs to.
  for (const GameMode mode : AllGameModes) engine::KeyValueStore::current().delete_key(KeyOf(mode));
}

std::optional<SavedBoard> ResumeStore::Find(GameMode mode, const Level& level, int capacity) {
  engine::KeyValueStore& store = engine::KeyValueStore::current();
  const std::string key = KeyOf(mode);
  if (!store.has_key(key)) return std::nullopt;
  SavedBoard saved;
  try {
    saved = SavedBoard::FromText(store.get_string(key, ""), key);
  } catch (const engine::JsonError& e) {
    engine::Log::warning("The saved board under \"" + key + "\" cannot be read (" + e.problem() +
                         "); it is dropped");
    store.delete_key(key);
    return std::nullopt;
  }
  // Left in the store, unlike the unreadable and misfitting records, since it may still serve its
  // own level.
  if (saved.mode != mode || saved.level != level.no) return std::nullopt;
  if (const std::string why = saved.Misfit(level, capacity); !why.empty()) {
    engine::Log::warning("The saved board of " + GameModeName(mode) + " level " +
                         std::to_string(level.no) + " no longer fits the level (" + why +
                         "); it is dropped and the level starts afresh");
    store.delete_key(key);
    return std::nullopt;
  }
  return saved;
}

void ResumeStore::Resume(Level_Manager& board, const SavedBoard& saved) {
  // Clearing the flag in a destructor covers an exception as well; left set, it would make Save
  // return early from then on.
  struct Resuming {
    Resuming() { resuming = true; }
    ~Resuming() { resuming = false; }
  } during;
  // Must come before the bottle counts are compared, since the saved list includes the extra
  // bottle and undo moves may refer to it.
  if (saved.extraBottle) board.addbottle();
  const auto& holders = board.Holders();
  std::vector<Level_Manager::MoveData> history;
  // Bottles are matched by position, so with differing counts neither bands nor history are
  // restored.
  if (holders.size() == saved.bottles.size()) {
    for (std::size_t k = 0; k < holders.size(); ++k)
      holders[k]->RestoreBands(bands_of(saved.bottles[k]));
    for (const SavedBoard::Pour& pour : saved.undo) {
      Level_Manager::MoveData move;
      // Saved moves name bottles by index; these are used unchecked and must lie within `holders`.
      move.FromHolder = holders[static_cast<std::size_t>(pour.move.from)];
      move.ToHolder = holders[static_cast<std::size_t>(pour.move.to)];
      move.Pour = pour.move;
      move.GroupId = pour.colour;
      move.Amount = static_cast<float>(pour.amount);
      move.FromBefore = bands_of(pour.fromBefore);
      move.ToBefore = bands_of(pour.toBefore);
      history.push_back(std::move(move));
    }
    // Handed over in one go, in the saved order, once every bottle has its bands back.
    board.RestoreUndo(std::move(history));
  }
}
