#pragma once
#include <optional>
#include <vector>

#include "engine/sdl_draw/ChangedArea.h"
#include "engine/sdl_draw/FramePrefix.h"
#include "engine/sdl_draw/ScaledCopies.h"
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
  DrawListPainter(const DrawListPainter&) = delete;
  DrawListPainter& operator=(const DrawListPainter&) = delete;

  // Clears to the list's background and draws its commands back to front; `target` is the
  // surface a software renderer draws into, when it is known. With a prefix
  // (a software renderer drawing into `target`), the commands that stayed the same from
  // the start of the list are not drawn again but copied from the last frame's pixels, and
  // only the area where this list differs from the last one painted is made right: the
  // returned area. Outside it `target` is left undefined, and so it is between the
  // rectangles added to `to_show`, which are all that needs showing: two far apart are made
  // right one after the other.
  ChangedArea paint(const DrawList& list, FramePrefix* prefix = nullptr,
                    SDL_Surface* target = nullptr, std::vector<SDL_Rect>* to_show = nullptr);
  // Lets go of what is kept only to draw moving frames faster; true when there was some.
  bool rest();

 private:
  // Draws the commands from `first` on, keeping the pixels at `keep_at`; with `only`, just
  // those that reach into that area.
  void draw(const DrawList& list, std::size_t first, std::size_t keep_at, FramePrefix* prefix,
            SDL_Surface* target, const ChangedArea* only);
  // `narrowed` is the quad's own clip cut down to the area being drawn, to be used where a
  // clip cannot change a pixel; elsewhere the quad is drawn under its own clip alone.
  void add_quad(const QuadCommand& q, const std::optional<ScreenRect>& narrowed,
                const std::optional<ScreenRect>& own);
  // Draws an upright picture SDL would scale from a kept scaled copy; false when it cannot.
  bool add_scaled_copy(const QuadCommand& q, const Vec2 (&at)[4], SDL_Color c,
                       const std::optional<ScreenRect>& narrowed,
                       const std::optional<ScreenRect>& own);
  // True when no command from `first` on that is drawn whole reaches into two of `pieces`.
  bool apart(const DrawList& list, std::size_t first, const std::vector<ChangedArea>& pieces) const;
  void add_triangles(const TrianglesCommand& shape, const std::optional<ScreenRect>& clip);
  // On the software renderer a textured triangle whose picture is partly clear goes in
  // slabs of rows (see TriangleSlabs).
  struct Picture {
    SDL_Texture* texture = nullptr;      // none: the colours alone
    const OpaqueCells* cells = nullptr;  // where it is clear, when that is known
    const ClearTexels* clear = nullptr;  // which texels are, for the direct filler
  };
  void add_triangle(const Picture& picture, const std::optional<ScreenRect>& clip,
                    const SDL_Vertex (&corners)[3]);
  void add_to_batch(const Picture& picture, const std::optional<ScreenRect>& clip,
                    const SDL_Vertex (&corners)[3]);
  // Starts a new batch unless the texture and clip are the batch's; false when the texture
  // is unknown and nothing should be drawn.
  bool join_batch(const std::string& texture, const std::optional<ScreenRect>& clip);
  void join_batch(SDL_Texture* texture, const std::optional<ScreenRect>& clip);
  // A name's texture, looked up once for all of a shape's triangles; false when the name is
  // unknown and nothing should be drawn.
  bool picture_of(const std::string& name, Picture& picture);
  void flush();
  void apply_clip(const std::optional<ScreenRect>& clip);
  // SDL draws the triangles it is given in the order given, so what is queued goes first.
  bool draw_direct(const Picture& picture, const std::optional<ScreenRect>& clip,
                   const SDL_Vertex (&corners)[3]);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  ScaledCopies scaled_;
  TextPainter text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // The software renderer draws an upright textured quad as a copy of whole pixels, taking
  // its top and its height apart, so two quads meeting at a fractional edge can leave a row
  // between them bare; there upright quads are snapped to whole pixels first. There too any
  // other quad goes as two triangles of its own, so that each can be drawn in slabs.
  bool software_ = false;
  // While a frame is painted on the software renderer, the surface its pixels are in:
  // textured triangles are blended straight into it (see DirectTriangle).
  SDL_Surface* direct_ = nullptr;
  ChangedArea::TextReach text_reach_;
  SDL_Texture* batch_texture_ = nullptr;
  std::optional<ScreenRect> batch_clip_;
};

}  // namespace engine
