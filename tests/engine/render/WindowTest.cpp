/*
 * Drives the SDL window and the desktop application with events pushed into SDL's own queue. The
 * window's pump_events takes them out, updates Screen and Input, and returns false once a quit
 * event arrives. Input is static, so the fixture resets it around each test, and what was pumped
 * is read after begin_frame. SDL's dummy video driver lets the windows open on a machine without a
 * display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/DesktopApp.h"
#include "engine/sdl/DisplayUnavailable.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/support/EnvOverride.h"

namespace {

class Window : public ::testing::Test {
 protected:
  Window() { engine::Input::reset(); }
  ~Window() override { engine::Input::reset(); }
  // Members are built before the constructor body and the test itself, so the driver is chosen
  // before any window starts SDL video.
  EnvOverride driver{"SDL_VIDEODRIVER", "dummy"};
};

// SDL copies the event, so a local is enough. A failed ASSERT here leaves this helper but not the
// calling test.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST_F(Window, OpensAtItsSizeAndTheScreenFollowsAResize) {
  engine::SdlWindow window(540, 960, "Decant");
  EXPECT_EQ(engine::Screen::width(), 540);
  EXPECT_EQ(engine::Screen::height(), 960);
  SDL_SetWindowSize(window.handle(), 1280, 720);
  // The new size is read after pumping, when the resize has passed through the event queue.
  EXPECT_TRUE(window.pump_events());
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
}

TEST_F(Window, MouseTouchKeysAndWheelReachInput) {
  engine::SdlWindow window(540, 960, "Decant");
  // A mouse event SDL made up from a touch is skipped; the touch itself counts.
  push(mouse_button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // SDL gives touch positions as fractions of the window: 0.5 of 540 is 270 and 0.25 of 960 is
  // 240.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  push(key);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set; the whole-number one stays zero, so the 2 read back must come
  // from here.
  wheel.wheel.preciseY = 2;
  push(wheel);
  EXPECT_TRUE(window.pump_events());
  engine::Input::begin_frame();
  EXPECT_TRUE(engine::Input::pointer_went_down());
  EXPECT_EQ(engine::Input::pointer_position(), engine::Vec2(270, 240));
  EXPECT_TRUE(engine::Input::key_went_down("Escape"));
  EXPECT_EQ(engine::Input::wheel(), 2);

  // The finger lifts and the mouse goes down within one frame, so the pointer counts as released
  // and as held at the same time, and its position is the mouse's.
  finger.type = SDL_FINGERUP;
  push(finger);
  push(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200));
  window.pump_events();
  engine::Input::begin_frame();
  EXPECT_TRUE(engine::Input::pointer_went_up());
  EXPECT_TRUE(engine::Input::pointer_held());
  EXPECT_EQ(engine::Input::pointer_position(), engine::Vec2(100, 200));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(window.pump_events());
}

TEST_F(Window, DesktopAppRunsItsFramesAndSavesTheLastOne) {
  engine::World world;
  engine::DesktopOptions options;
  options.width = 320;
  options.height = 480;
  options.frames = 3;
  const auto path = std::filesystem::temp_directory_path() / "decant-window-shot.png";
  options.screenshot_path = path.string();
  engine::DesktopApp app(world, options);
  app.run();
  EXPECT_EQ(engine::Time::frame(), 3u);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The quit waits in the queue before the second run starts, so that run ends without counting
  // another frame.
  push(quit);
  app.run();
  EXPECT_EQ(engine::Time::frame(), 3u);
}

TEST_F(Window, WithoutADisplayTheErrorIsOneLineNamingHeadless) {
  // The fixture's dummy driver would open a window anywhere, so it is overridden here, along with
  // the variables that lead SDL to an X11 or Wayland display.
  EnvOverride no_driver("SDL_VIDEODRIVER", nullptr);
  EnvOverride no_x("DISPLAY", nullptr);
  EnvOverride no_wayland("WAYLAND_DISPLAY", nullptr);
  try {
    engine::SdlWindow window(540, 960, "Decant");
    FAIL() << "a window opened without a display";
  } catch (const engine::DisplayUnavailable& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  }
}

}  // namespace
