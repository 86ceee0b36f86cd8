#pragma once
#include <filesystem>
#include <memory>

#include "app/web/StoreWatch.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/DrawList.h"
#include "platform/World.h"

namespace app {

// Plays a world in the page's canvas, one world step per animation frame the browser
// grants, so the page never blocks and a hidden tab costs nothing: the frames stop while
// the tab is hidden and the next one after it starts afresh instead of catching up. The
// canvas follows the browser window, rotation included. The world must outlive the loop.
class BrowserLoop {
 public:
  // Opens the canvas, which takes the page's size; `data_dir` holds the store the page keeps.
  BrowserLoop(engine::World& world, std::filesystem::path data_dir);

  // Hands the frames to the browser. Does not return: the page lives on after main().
  [[noreturn]] void run();

 private:
  void frame();
  void set_hidden(bool hidden);

  engine::World& world_;
  std::unique_ptr<engine::SdlWindow> window_;
  StoreWatch store_;
  engine::DrawList frame_;
  engine::DrawList shown_;
  double last_ms_ = 0;
  bool first_ = true;
};

}  // namespace app
