#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/UiText.h"

namespace engine {
class World;
}

namespace components {

// A short line of words shown over the scene for a moment, then gone: news that asks nothing
// of the player. The scene's general toast sits on the always-active entity "Toast"; its face
// is a child that is shown only while there is something to say. Other toasts (the hint's)
// sit on an always-active entity of their own and are shown through Show.
class Toast : public engine::Component {
 public:
  static constexpr const char* kName = "Toast";

  engine::Ref<engine::Entity> face;
  engine::Ref<engine::UiText> words;
  // How long a line stays, in real seconds: a paused clock must not keep it up.
  float seconds = 2.5f;

  // Shows `text` on the toast of `world`; a toast already showing takes the new words and
  // starts its time again. Logs an error when the scene has no toast.
  static void Say(engine::World& world, const std::string& text);
  // Shows `text` on this toast, for `seconds` from now.
  void Show(const std::string& text);
  bool Showing() const { return face && face->active_self(); }

 protected:
  void on_frame() override;

 private:
  float left_ = 0;
};

}  // namespace components
