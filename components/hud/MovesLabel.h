#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

namespace components {

// Keeps the pours of this attempt on the heads-up display, with the level's par when its
// file gives one.
class MovesLabel : public engine::Component {
 public:
  engine::Ref<engine::UiText> text;

  // "Moves 7 · Par 9", or "Moves 7" without a par.
  static std::string TextFor(int moves, std::optional<int> par);

 protected:
  void on_start() override { Refresh(); }
  void on_frame() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace components
