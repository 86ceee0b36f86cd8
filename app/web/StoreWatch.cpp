#include "app/web/StoreWatch.h"

#include <emscripten.h>

#include <system_error>

namespace app {

void StoreWatch::check() {
  std::map<std::string, Stamp> now;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    std::error_code stat_ec;
    const Stamp stamp{entry.file_size(stat_ec), entry.last_write_time(stat_ec)};
    if (!stat_ec) now.emplace(entry.path().filename().string(), stamp);
  }
  if (now == seen_) return;
  seen_ = std::move(now);
  // A file moved aside or deleted counts as a change too, so the copy never keeps it alive.
  EM_ASM({ Module.decantPersist(); });
}

}  // namespace app
