#pragma once
#include "platform/Script.h"

namespace engine {
class HeadlessApp;
}

namespace app {

// The script commands that reach objects on the screen:
//   tap-object NAME   tap the centre of the named object's tap area or widget
//   click NAME        click the button or click receiver on the active object NAME
//   expect-url URL    the address was opened (headless runs record them)
//   screenshot PATH   save the current frame as a PNG
void add_object_commands(engine::ScriptGrammar& grammar, engine::HeadlessApp& app);

}  // namespace app
