// A kept board as the store hands it back: whatever the record holds, it is read into a board
// that fits Easy 1 or refused with a reason, and never crashes.
#include "base/JsonError.h"
#include "fuzz/FuzzInput.h"
#include "newscrepts/SavedBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text_of(data, size);
  using Units = std::vector<std::int32_t>;
  static const Level level(1, {LevelColumn(Units{0, 3, 3, 3}), LevelColumn(Units{3, 0, 0, 0}),
                               LevelColumn(Units{}), LevelColumn(Units{}), LevelColumn(Units{})});
  try {
    (void)SavedBoard::FromText(text, "decant.resume.Easy").Misfit(level, 4);
  } catch (const engine::JsonError&) {
    // A record that is not one: the game drops it with a warning.
  }
  return 0;
}
