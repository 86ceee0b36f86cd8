#pragma once
#include <optional>
#include <vector>

#include "engine/sdl_draw/FramePrefix.h"
#include "engine/sdl_draw/SdlHandles.h"
#include "engine/sdl_draw/TextPainter.h"
#include "engine/sdl_draw/TextureCache.h"
#include "platform/DrawList.h"

namespace engine {

// Draws a frame's DrawList on an SDL renderer: the window's or an offscreen software one,
// so a screenshot shows what the window shows. Quads go through SDL_RenderGeometry, several
// in one call while their texture and clip stay the same; blending is straight alpha.
class DrawListPainter {
 public:
  // With `only_copy`, the textures made here are the only copy of the catalogue's pixels
  // kept (see TextureCache): for a renderer that lives as long as the game.
  explicit DrawListPainter(SDL_Renderer* renderer, bool only_copy = false);

  // Clears to the list's background and draws its commands back to front. With a prefix
  // (a software renderer drawing into `target`), the commands that stayed the same from
  // the start of the list are not drawn again but copied from the last frame's pixels.
  void paint(const DrawList& list, FramePrefix* prefix = nullptr, SDL_Surface* target = nullptr);

 private:
  void add_quad(const QuadCommand& q);
  void add_triangles(const TrianglesCommand& shape);
  // Starts a new batch unless the texture and clip are the batch's; false when the texture
  // is unknown and nothing should be drawn.
  bool join_batch(const std::string& texture, const std::optional<ScreenRect>& clip);
  void flush();
  void apply_clip(const std::optional<ScreenRect>& clip);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextPainter text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // The software renderer draws an upright textured quad as a copy of whole pixels, taking
  // its top and its height apart, so two quads meeting at a fractional edge can leave a row
  // between them bare; there upright quads are snapped to whole pixels first.
  bool snap_upright_ = false;
  SDL_Texture* batch_texture_ = nullptr;
  std::optional<ScreenRect> batch_clip_;
};

}  // namespace engine
