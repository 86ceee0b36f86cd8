#pragma once
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace engine {

// Opens nothing; keeps every accepted address, oldest first, for tests and scripted play.
class HeadlessUrlOpener : public UrlOpener {
 public:
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  void launch(const std::string& address) override { opened_.push_back(address); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
