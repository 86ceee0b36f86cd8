#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A parsed document and the name of its text, shared by every JsonValue taken from it.
struct JsonTree {
  nlohmann::json root;
  std::string source;
};

}  // namespace engine
