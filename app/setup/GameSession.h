#pragma once
#include <memory>

#include "app/options/Options.h"
#include "platform/Event.h"
#include "platform/Script.h"
#include "platform/World.h"

namespace engine {
class HeadlessApp;
}

namespace app {

// One run of the game: the player's store, the world with its systems, the generated
// content and the three scenes. The backend loop (window or headless) drives the world.
class GameSession {
 public:
  explicit GameSession(const Options& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::World& world() { return *world_; }
  // Sound through the sound card and addresses through the desktop. Without them (headless
  // runs) recorders stand in, so scripts can see what was played and opened.
  void use_desktop_services();
  // Builds the first scene; with --play, goes on straight to that level.
  void start();
  // Adds every game command to a play script's grammar.
  void add_script_commands(engine::ScriptGrammar& grammar, engine::HeadlessApp& app);

 private:
  void add_systems();
  void add_scenes();

  Options options_;
  std::unique_ptr<engine::World> world_;
  // Lifts the ad network's hold on interstitials at the first win of the session.
  engine::Subscription first_win_;
};

}  // namespace app
