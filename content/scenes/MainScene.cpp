/*
 * Puts the game scene together in two layers. build_board makes the camera and a Level_Manager
 * supplied with its templates and clips, and build_main_scene surrounds that board with the
 * backdrop, the display and the resume offer. The board frame is attached last, to the entity
 * found by the name that build_board gave it, so the two names must stay equal.
 */
#include "content/scenes/MainScene.h"

#include <memory>

#include "components/board/BoardFrame.h"
#include "content/art/UiColors.h"
#include "content/hud/GameHud.h"
#include "content/menu/SceneBackground.h"
#include "content/scenes/BoardLook.h"
#include "content/scenes/BoardTemplates.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/BottleLooks.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/ResumeOffer.h"
#include "platform/Camera.h"
#include "platform/Entity.h"

namespace content {

void build_board(engine::World& world) {
  engine::Entity& eye = world.create("Main Camera");
  eye.transform().set_position({0, BoardLook::kCameraHeight, -10});
  auto& camera = eye.add<engine::Camera>(5.0f, UiColors::kSkyMiddle);

  // One BottleLooks serves the whole world, so building a board again in the same world reuses it.
  if (!world.system<BottleLooks>()) world.add_system(std::make_unique<BottleLooks>());
  auto& board = world.create("LevelManager").add<Level_Manager>();
  board._minXDistanceBetweenHolders = BoardLook::kSlotDistance;
  board._camera = engine::make_ref(camera);
  board._holderPrefab = bottle_template();
  board._winClip = clip_of("win");
  board._refuseClip = clip_of("refuse");
  board.w_Effect = full_effect_template();
}

void build_main_scene(engine::World& world) {
  build_board(world);
  add_scene_background(world);
  build_game_hud(world);
  world.create("ResumeOffer").add<ResumeOffer>();
  // Framed around the bars of the display, so it comes once they are built.
  world.find("LevelManager")->add<components::BoardFrame>();
}

}  // namespace content
