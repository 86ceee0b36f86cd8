#include "app/setup/ObjectScriptCommands.h"

#include <algorithm>

#include "engine/headless/HeadlessApp.h"
#include "engine/ui/UiHit.h"
#include "engine/ui/UiLayout.h"
#include "engine/url/HeadlessUrlOpener.h"
#include "platform/BoxArea.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace app {
namespace {

engine::Entity& active_named(const std::string& name) {
  engine::Ref<engine::Entity> e = engine::World::current().find(name);
  if (!e) throw engine::ScriptFailure("no active object named \"" + name + "\"");
  return *e;
}

// Where on the screen a tap reaches the object: the middle of its widget rectangle, or
// of its tap area seen through the main camera.
engine::Vec2 screen_centre(engine::Entity& e) {
  if (auto rect = e.get<engine::UiRect>()) {
    if (auto r = rect->screen_rect()) return {r->x + r->w / 2, r->y + r->h / 2};
  }
  if (auto area = e.get<engine::BoxArea>()) {
    auto camera = engine::Camera::main();
    if (!camera) throw engine::ScriptFailure("there is no camera to tap through");
    engine::Vec2 sum;
    for (engine::Vec2 c : area->world_corners()) sum = sum + c;
    return camera->world_to_screen((sum / 4).xy0());
  }
  throw engine::ScriptFailure("\"" + e.name() + "\" has neither a widget nor a tap area");
}

}  // namespace

void add_object_commands(engine::ScriptGrammar& grammar, engine::HeadlessApp& app) {
  using A = engine::ScriptArg;
  grammar.define("tap-object", {A::Word}, [&app](const engine::ScriptLine& l) {
    const engine::Vec2 p = screen_centre(active_named(l.args[0]));
    engine::Input::feed_pointer_down(p);
    app.step();
    engine::Input::feed_pointer_up(p);
    app.step();
  });
  // A click is a tap on the button's middle, so a panel or an ad over the button takes it,
  // as it would take the player's finger; a script cannot press through a modal panel.
  grammar.define("click", {A::Word}, [&app](const engine::ScriptLine& l) {
    engine::Entity& target = active_named(l.args[0]);
    const engine::Vec2 p = screen_centre(target);
    engine::Entity* hit =
        engine::UiHit::topmost(engine::UiLayout::nodes(engine::World::current()), p);
    engine::Entity* handler = engine::UiHit::handler_of(hit);
    const std::string refused = "\"" + l.args[0] + "\" cannot be clicked: ";
    if (handler != &target) {
      engine::Entity* cover = handler ? handler : hit;
      throw engine::ScriptFailure(refused + (cover ? "\"" + cover->name() + "\" covers it"
                                                   : "nothing under its middle takes a click"));
    }
    if (!engine::UiHit::clickable(target))
      throw engine::ScriptFailure(refused + "it takes no clicks now");
    engine::Input::feed_pointer_down(p);
    app.step();
    engine::Input::feed_pointer_up(p);
    app.step();
  });
  grammar.define("expect-url", {A::Word}, [](const engine::ScriptLine& l) {
    auto* urls = engine::World::current().system<engine::HeadlessUrlOpener>();
    const bool opened = urls && std::find(urls->opened().begin(), urls->opened().end(),
                                          l.args[0]) != urls->opened().end();
    if (!opened) throw engine::ScriptFailure("the address " + l.args[0] + " was not opened");
  });
  grammar.define("screenshot", {A::Text}, [&app](const engine::ScriptLine& l) {
    try {
      app.screenshot(l.args[0]);
    } catch (const std::exception& e) {
      throw engine::ScriptFailure(e.what());
    }
  });
}

}  // namespace app
