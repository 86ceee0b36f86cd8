// The generator's settings file: it loads, or one runtime_error names the file and the key.
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "tools/GeneratorConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const tools::GeneratorConfig config =
        tools::GeneratorConfig::parse("levels/generator.json", fuzz::text_of(data, size));
    for (const std::string& mode : config.modes())
      tools::GeneratorConfig::to_settings(*config.find(mode));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
