#include "engine/sdl_draw/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/sdl_draw/DirectTriangle.h"
#include "engine/sdl_draw/TriangleSlabs.h"

namespace engine {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color to_sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

bool software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool upright(const QuadCommand& q) {
  return q.corners[0].y == q.corners[1].y && q.corners[2].y == q.corners[3].y &&
         q.corners[0].x == q.corners[3].x && q.corners[1].x == q.corners[2].x;
}

// SDL takes two triangles that make an upright rectangle for a copy or a fill; any other
// shape it fills pixel by pixel.
bool axis_aligned(const QuadCommand& q) {
  const auto [x0, x1] =
      std::minmax({q.corners[0].x, q.corners[1].x, q.corners[2].x, q.corners[3].x});
  const auto [y0, y1] =
      std::minmax({q.corners[0].y, q.corners[1].y, q.corners[2].y, q.corners[3].y});
  for (const Vec2 c : q.corners)
    if ((c.x != x0 && c.x != x1) || (c.y != y0 && c.y != y1)) return false;
  return true;
}

// A textured rectangle SDL draws as a scaled copy, which samples differently under a clip;
// everything else it fills pixel by pixel from the whole shape, so a clip only cuts it.
// Triangles of a shape never share a corner, so SDL never takes two of them for a rectangle.
bool clips_exactly(const QuadCommand& q) { return q.texture.empty() || !axis_aligned(q); }

std::optional<ScreenRect> within(const std::optional<ScreenRect>& clip, const ScreenRect& a) {
  if (!clip) return a;
  const float x0 = std::max(clip->x, a.x);
  const float y0 = std::max(clip->y, a.y);
  const float x1 = std::min(clip->x + clip->w, a.x + a.w);
  const float y1 = std::min(clip->y + clip->h, a.y + a.h);
  return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whole pixels that the rectangle touches.
SDL_Rect pixels_of(const ScreenRect& clip) {
  const int x0 = static_cast<int>(std::floor(clip.x));
  const int y0 = static_cast<int>(std::floor(clip.y));
  const int x1 = static_cast<int>(std::ceil(clip.x + clip.w));
  const int y1 = static_cast<int>(std::ceil(clip.y + clip.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Only where SDL puts each corner on the pixel its position names.
bool unscaled(SDL_Renderer* renderer) {
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return view.x == 0 && view.y == 0 && sx == 1 && sy == 1;
}

std::optional<ScreenRect> within(const std::optional<ScreenRect>& clip, const ChangedArea* only) {
  if (!only) return clip;
  const SDL_Rect a = only->rect();
  return within(clip, ScreenRect{static_cast<float>(a.x), static_cast<float>(a.y),
                                 static_cast<float>(a.w), static_cast<float>(a.h)});
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, bool only_copy)
    : renderer_(renderer),
      textures_(renderer, only_copy, software(renderer)),
      scaled_(renderer),
      text_(renderer),
      software_(software(renderer)),
      text_reach_([this](const TextCommand& t) { return text_.reach(t); }) {}

ChangedArea DrawListPainter::paint(const DrawList& list, FramePrefix* prefix, SDL_Surface* target,
                                   std::vector<SDL_Rect>* to_show) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  direct_ = software_ && target && unscaled(renderer_) ? target : nullptr;
  const struct Done {
    SDL_Surface*& direct;
    ~Done() { direct = nullptr; }
  } done{direct_};
  if (!prefix) {
    draw(list, 0, list.commands.size() + 1, nullptr, nullptr, nullptr);
    text_.end_frame();
    return ChangedArea::whole(width, height);
  }
  // Whatever SDL still has queued must land before the pixels are written or read directly.
  SDL_RenderFlush(renderer_);
  const std::vector<ChangedArea> pieces = prefix->changed(list, target, text_reach_);
  const ChangedArea area = ChangedArea::around(pieces);
  prefix->shown_changed(area);
  if (area.empty()) {
    prefix->painted(list, target);
    return area;
  }
  const bool part = !area.covers(target->w, target->h);
  const std::size_t settled = prefix->settled(list);
  // Kept pixels must be right everywhere, so while more of the list settles than they cover,
  // the settled commands are drawn whole and only what follows them is kept to the area.
  // So too when the area reaches past the pixels kept, which are then kept again whole.
  const bool keeping =
      settled > prefix->reusable(list, target) || (part && settled > 0 && !prefix->holds(area));
  if (pieces.size() > 1 && part && !keeping &&
      apart(list, prefix->reusable(list, target), pieces) &&
      std::all_of(pieces.begin(), pieces.end(),
                  [&](const ChangedArea& p) { return prefix->holds(p); })) {
    // Each piece is made right on its own, from the kept pixels up.
    for (const ChangedArea& piece : pieces)
      draw(list, prefix->restore(list, target, &piece), list.commands.size() + 1, prefix, target,
           &piece);
    text_.end_frame();
    prefix->painted(list, target);
    if (to_show)
      for (const ChangedArea& piece : pieces) to_show->push_back(piece.rect());
    return area;
  }
  const std::size_t first = prefix->restore(list, target, part && !keeping ? &area : nullptr);
  const std::size_t keep_at = keeping && settled > first ? settled : list.commands.size() + 1;
  draw(list, first, keep_at, prefix, target, part ? &area : nullptr);
  text_.end_frame();
  prefix->painted(list, target);
  const ChangedArea shown = part ? area : ChangedArea::whole(target->w, target->h);
  if (to_show) to_show->push_back(shown.rect());
  return shown;
}

bool DrawListPainter::apart(const DrawList& list, std::size_t first,
                            const std::vector<ChangedArea>& pieces) const {
  if (first == 0) return false;
  // What is drawn whole rather than clipped to a piece would reach into another piece that
  // is already right, and blend there twice.
  for (std::size_t i = first; i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    const auto* q = std::get_if<QuadCommand>(&c);
    if (std::holds_alternative<TrianglesCommand>(c) || (q && clips_exactly(*q))) continue;
    int touched = 0;
    for (const ChangedArea& piece : pieces) touched += piece.touched_by(c, text_reach_) ? 1 : 0;
    if (touched > 1) return false;
  }
  return true;
}

void DrawListPainter::draw(const DrawList& list, std::size_t first, std::size_t keep_at,
                           FramePrefix* prefix, SDL_Surface* target, const ChangedArea* only) {
  if (first == 0) {
    const SDL_Color bg = to_sdl(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  batch_clip_.reset();
  for (std::size_t i = first; i < list.commands.size(); ++i) {
    if (i == keep_at) {
      flush();
      SDL_RenderFlush(renderer_);
      prefix->keep(list, i, target, only);
    }
    const DrawCommand& command = list.commands[i];
    // Drawn whole, never clipped to the area, so every pixel in it comes out as in a whole
    // frame; what spills outside is never shown.
    const ChangedArea* limit = i < keep_at && keep_at <= list.commands.size() ? nullptr : only;
    if (limit && !limit->touched_by(command, text_reach_)) continue;
    // Where a clip cannot change a pixel, what lies outside the area is not drawn at all.
    if (const auto* q = std::get_if<QuadCommand>(&command)) {
      add_quad(*q, within(q->clip, limit), q->clip);
    } else if (const auto* shape = std::get_if<TrianglesCommand>(&command)) {
      add_triangles(*shape, within(shape->clip, limit));
    } else {
      const auto& t = std::get<TextCommand>(command);
      flush();
      apply_clip(t.clip);
      text_.draw(t);
    }
  }
  flush();
  if (keep_at == list.commands.size()) {
    SDL_RenderFlush(renderer_);
    prefix->keep(list, keep_at, target, only);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::add_quad(const QuadCommand& q, const std::optional<ScreenRect>& narrowed,
                               const std::optional<ScreenRect>& own) {
  if (q.color.a <= 0) return;
  const SDL_Color c = to_sdl(q.color);
  const SDL_FPoint uv[4] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
  if (software_ && !axis_aligned(q)) {
    // SDL would fill it as these two triangles anyway; apart, each can be drawn in slabs.
    Picture picture;
    if (!picture_of(q.texture, picture)) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q.corners[i].x, q.corners[i].y}, c, uv[i]};
    add_triangle(picture, narrowed, {v[0], v[1], v[2]});
    add_triangle(picture, narrowed, {v[0], v[2], v[3]});
    return;
  }
  const bool snap = software_ && upright(q);
  Vec2 at[4];
  for (int i = 0; i < 4; ++i)
    at[i] = snap ? Vec2{std::round(q.corners[i].x), std::round(q.corners[i].y)} : q.corners[i];
  if (snap && add_scaled_copy(q, at, c, narrowed, own)) return;
  const std::optional<ScreenRect>& clip = clips_exactly(q) ? narrowed : own;
  if (!join_batch(q.texture, clip)) return;
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({{at[i].x, at[i].y}, c, uv[i]});
  for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
}

bool DrawListPainter::add_scaled_copy(const QuadCommand& q, const Vec2 (&at)[4], SDL_Color c,
                                      const std::optional<ScreenRect>& narrowed,
                                      const std::optional<ScreenRect>& own) {
  if (q.texture.empty() || q.u1 <= q.u0 || q.v1 <= q.v0) return false;
  const SDL_FRect d{at[0].x, at[0].y, at[2].x - at[0].x, at[2].y - at[0].y};
  // Under a clip of its own that cuts it, SDL scales only the part inside, which samples
  // the picture differently; so does a picture turned over.
  if (d.w <= 0 || d.h <= 0 ||
      (own && (d.x < own->x || d.y < own->y || d.x + d.w > own->x + own->w ||
               d.y + d.h > own->y + own->h)))
    return false;
  SDL_Texture* const texture = textures_.get(q.texture);
  int tw = 0, th = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  // The part of the picture SDL takes for the rectangle, worked out as SDL works it out.
  SDL_Rect from;
  from.x = static_cast<int>(q.u0 * static_cast<float>(tw));
  from.y = static_cast<int>(q.v0 * static_cast<float>(th));
  from.w = static_cast<int>(q.u1 * static_cast<float>(tw) - static_cast<float>(from.x));
  from.h = static_cast<int>(q.v1 * static_cast<float>(th) - static_cast<float>(from.y));
  const int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
  if (from.w <= 0 || from.h <= 0 || (from.w == w && from.h == h)) return false;
  SDL_Texture* const copy = scaled_.get(texture, from, w, h, textures_.uploads());
  if (!copy) return false;
  flush();
  apply_clip(narrowed);
  SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(copy, c.a);
  SDL_RenderCopyF(renderer_, copy, nullptr, &d);
  return true;
}

bool DrawListPainter::join_batch(const std::string& name, const std::optional<ScreenRect>& clip) {
  SDL_Texture* const texture = name.empty() ? nullptr : textures_.get(name);
  if (!name.empty() && !texture) return false;
  join_batch(texture, clip);
  return true;
}

void DrawListPainter::join_batch(SDL_Texture* texture, const std::optional<ScreenRect>& clip) {
  if (!vertices_.empty() && (texture != batch_texture_ || clip != batch_clip_)) flush();
  batch_texture_ = texture;
  batch_clip_ = clip;
}

bool DrawListPainter::picture_of(const std::string& name, Picture& picture) {
  picture = {};
  if (name.empty()) return true;
  picture.texture = textures_.get(name);
  picture.cells = textures_.cells(name);
  if (direct_) picture.clear = textures_.clear_texels(name);
  return picture.texture != nullptr;
}

bool DrawListPainter::rest() { return scaled_.clear(); }

void DrawListPainter::add_triangles(const TrianglesCommand& shape,
                                    const std::optional<ScreenRect>& clip) {
  Picture picture;
  if (!picture_of(shape.texture, picture)) return;
  const std::size_t whole = shape.vertices.size() / 3 * 3;
  for (std::size_t k = 0; k < whole; k += 3) {
    SDL_Vertex corners[3];
    for (std::size_t i = 0; i < 3; ++i) {
      const DrawVertex& v = shape.vertices[k + i];
      corners[i] = {{v.at.x, v.at.y}, to_sdl(v.color), {v.uv.x, v.uv.y}};
    }
    add_triangle(picture, clip, corners);
  }
}

void DrawListPainter::add_triangle(const Picture& picture, const std::optional<ScreenRect>& clip,
                                   const SDL_Vertex (&corners)[3]) {
  const std::vector<SDL_Rect> slabs =
      picture.cells ? TriangleSlabs::of(corners, *picture.cells) : std::vector<SDL_Rect>{};
  if (slabs.empty()) {
    add_to_batch(picture, clip, corners);
    return;
  }
  for (const SDL_Rect& r : slabs) {
    const std::optional<ScreenRect> slab =
        within(clip, ScreenRect{static_cast<float>(r.x), static_cast<float>(r.y),
                                static_cast<float>(r.w), static_cast<float>(r.h)});
    if (slab->w > 0 && slab->h > 0) add_to_batch(picture, slab, corners);
  }
}

void DrawListPainter::add_to_batch(const Picture& picture, const std::optional<ScreenRect>& clip,
                                   const SDL_Vertex (&corners)[3]) {
  if (draw_direct(picture, clip, corners)) return;
  join_batch(picture.texture, clip);
  for (const SDL_Vertex& v : corners) {
    indices_.push_back(static_cast<int>(vertices_.size()));
    vertices_.push_back(v);
  }
}

bool DrawListPainter::draw_direct(const Picture& picture, const std::optional<ScreenRect>& clip,
                                  const SDL_Vertex (&corners)[3]) {
  if (!direct_ || !picture.texture) return false;
  flush();
  SDL_RenderFlush(renderer_);
  if (!clip) return DirectTriangle::draw(direct_, nullptr, picture.texture, corners, picture.clear);
  const SDL_Rect r = pixels_of(*clip);
  // An empty clip leaves nothing to draw.
  return r.w <= 0 || r.h <= 0 ||
         DirectTriangle::draw(direct_, &r, picture.texture, corners, picture.clear);
}

void DrawListPainter::flush() {
  if (vertices_.empty()) return;
  apply_clip(batch_clip_);
  SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(),
                     static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void DrawListPainter::apply_clip(const std::optional<ScreenRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty clip must still clip everything, and SDL reads a zero-sized rectangle as "no
  // clipping", so it becomes one off-screen pixel.
  SDL_Rect r = pixels_of(*clip);
  if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
