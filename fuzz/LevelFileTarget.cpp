// A level file as the game reads it at start-up: whatever it holds, the loader answers with
// levels it has checked or with error lines, and never crashes.
#include "content/Palette.h"
#include "content/scenes/BoardLook.h"
#include "fuzz/FuzzInput.h"
#include "newscrepts/LevelFileLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text_of(data, size);
  static const LevelFileLoader loader(content::BoardLook::kCapacity, Palette::Count());
  loader.Load("levels/Easy.json", text);
  return 0;
}
