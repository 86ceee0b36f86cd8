#pragma once
#include <string>

#include "platform/Image.h"

namespace arttest {

// Writes the picture as an uncompressed PNG, for a person to look at; throws on an I/O error.
void write_png(const std::string& path, const engine::Image& image);

}  // namespace arttest
