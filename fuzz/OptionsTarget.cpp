// The game's command line, one argument a line: options or one line saying what is wrong.
#include <string>
#include <vector>

#include "app/options/Options.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text_of(data, size);
  std::vector<std::string> args;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string_view::npos) to = text.size();
    args.emplace_back(text.substr(from, to - from));
    from = to + 1;
  }
  app::parse_options(args);
  return 0;
}
