/*
 * Turns a one-line text question into one JSON value read from the live game. The exported C
 * function hands the page's string to the class, which splits it into a verb and an argument and
 * picks a helper. Each helper looks its object up afresh, so nothing is cached between questions,
 * and a failed lookup becomes an error object instead of an exception.
 */
#include "app/web/PageProbe.h"

#include <emscripten.h>

#include <sstream>

#include "base/JsonTree.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/Res_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace app {
namespace {

using Json = nlohmann::json;

Json error(const std::string& why) { return {{"error", why}}; }

Json widget(const std::string& name) {
  const engine::Ref<engine::Entity> e = engine::World::current().find(name);
  if (!e) return error("no active entity is named \"" + name + "\"");
  const engine::Ref<engine::UiRect> rect = e->get<engine::UiRect>();
  // A missing rectangle and one with no place on the screen both end up empty here, so one check
  // covers both.
  const auto screen = rect ? rect->screen_rect() : std::nullopt;
  if (!screen) return error("\"" + name + "\" is not on a canvas");
  return {{"x", screen->x}, {"y", screen->y}, {"w", screen->w}, {"h", screen->h}};
}

Json bottle(int k) {
  Level_Manager* manager = Level_Manager::Instance().get();
  if (!manager || !manager->_camera) return error("no board is in play");
  const auto& holders = manager->Holders();
  // The negative test must come before the cast to an unsigned index. With 5 holders, k = 5 and k
  // = -1 are refused, and so is an empty slot.
  if (k < 0 || k >= static_cast<int>(holders.size()) || !holders[static_cast<std::size_t>(k)])
    return error("there is no bottle " + std::to_string(k));
  const auto area = holders[static_cast<std::size_t>(k)]->entity().get<engine::BoxArea>();
  if (!area) return error("bottle " + std::to_string(k) + " cannot be tapped");
  const engine::Vec2 p = manager->_camera->world_to_screen(area->bounds().center);
  return {{"x", p.x}, {"y", p.y}};
}

Json progress(const std::string& mode_name) {
  // The number becomes a bare JSON value, not an object; a name matching none of the three falls
  // through to the error.
  for (GameMode mode : {GameMode::Easy, GameMode::Normal, GameMode::Hard})
    if (GameModeName(mode) == mode_name) return Res_Manager::GetCompletedLevel(mode);
  return error("no mode is named \"" + mode_name + "\"");
}

}  // namespace

std::string PageProbe::answer(const std::string& question) {
  std::istringstream words(question);
  // Missing words leave their strings empty, and words after the second are ignored.
  std::string verb, arg;
  words >> verb >> arg;
  Json result;
  if (verb == "scene")
    result = engine::World::current().scene_name();
  else if (verb == "widget")
    result = widget(arg);
  else if (verb == "bottle")
    result = arg.empty() ? error("which bottle?") : bottle(std::atoi(arg.c_str()));
  else if (verb == "progress")
    result = progress(arg);
  else if (verb == "time")
    result = engine::Time::now();
  else if (verb == "sound")
    result = Audio_Manager::_SoundEnable();
  else
    result =
        error("no question \"" + verb + "\"; ask scene, widget, bottle, progress, time or sound");
  return result.dump();
}

}  // namespace app

// The page calls this by name; the answer stays valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* decant_probe(const char* question) {
  // Static, so the returned pointer outlives the call.
  static std::string answer;
  answer = app::PageProbe::answer(question ? question : "");
  return answer.c_str();
}
