// The build settings file: every fault is an error line that turns off what depends on it.
#include "fuzz/FuzzInput.h"
#include "settings/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BuildSettings::read(fuzz::text_of(data, size), "settings.json");
  return 0;
}
