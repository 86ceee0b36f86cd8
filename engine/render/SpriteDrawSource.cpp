/*
 * Turns the world's sprites and filled shapes into draw commands as the first active camera sees
 * them. draw_layers gathers both kinds into one list, sorts it, then converts each entry to screen
 * space and drops what falls outside. The layers are split in two around the interface: draw
 * covers those below it, and draw_over_interface the one above.
 */
#include "platform/SpriteDrawSource.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/WorldScan.h"
#include "platform/Camera.h"
#include "platform/FilledShape.h"
#include "platform/PlaneFrame.h"
#include "platform/Screen.h"
#include "platform/SpriteLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiSystem.h"

namespace engine {
namespace {

template <class Points>
bool off_screen(const Points& c, float width, float height) {
  if (std::empty(c)) return true;
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Compares the box around the points with the screen. Touching an edge still counts as visible,
  // and a large shape whose corners all lie outside is kept when its box crosses the screen.
  return x1 < 0 || y1 < 0 || x0 > width || y0 > height;
}

// A sprite or a shape, in the order the frame draws them.
struct Drawable {
  int rank;
  int order;
  std::uint64_t serial;
  // Exactly one of these two pointers is set, and it tells draw_layers which kind to add.
  const SpriteRenderer* sprite;
  const FilledShape* shape;

  bool operator<(const Drawable& o) const {
    // Layer first, then order within it, then age. Sprites and shapes take serials from the same
    // counter, so the two kinds can be compared and the newer one draws on top.
    return std::tie(rank, order, serial) < std::tie(o.rank, o.order, o.serial);
  }
};

void add_sprite(const Camera& camera, const SpriteRenderer& r, float width, float height,
                DrawList& out) {
  QuadCommand q;
  const auto corners = r.world_corners();
  for (int i = 0; i < 4; ++i) q.corners[i] = camera.world_to_screen(corners[i].xy0());
  if (off_screen(q.corners, width, height)) return;
  const Sprite& s = r.sprite();
  q.texture = s.texture;
  s.texture_coordinates(q.u0, q.v0, q.u1, q.v1);
  // Swapping the coordinates mirrors the picture inside an unchanged quad, so a flip turns about
  // the middle of the sprite and not about its pivot.
  if (r.flip_x()) std::swap(q.u0, q.u1);
  if (r.flip_y()) std::swap(q.v0, q.v1);
  q.color = r.color();
  out.add(std::move(q));
}

void add_shape(const Camera& camera, const FilledShape& shape, float width, float height,
               DrawList& out) {
  TrianglesCommand t;
  t.texture = shape.texture;
  const PlaneFrame f = PlaneFrame::of(shape.transform());
  t.vertices.reserve(shape.corners.size());
  for (const FilledShape::Corner& c : shape.corners)
    t.vertices.push_back({camera.world_to_screen(f.map(c.at).xy0()), c.color, c.uv});
  // off_screen reads x and y straight from its elements, so the positions are copied out of the
  // vertices first.
  std::vector<Vec2> points;
  for (const DrawVertex& v : t.vertices) points.push_back(v.at);
  if (off_screen(points, width, height)) return;
  out.add(std::move(t));
}

// Draws the layers from `first_rank` to `last_rank` as the main camera sees them.
void draw_layers(World& world, DrawList& out, int first_rank, int last_rank) {
  std::vector<Camera*> cameras;
  collect_active(world, cameras);
  if (cameras.empty()) return;
  const Camera& camera = *cameras.front();

  std::vector<Drawable> drawables;
  std::vector<SpriteRenderer*> renderers;
  collect_active(world, renderers);
  for (const SpriteRenderer* r : renderers) {
    // Fully transparent sprites and empty regions would show nothing, so they are left out before
    // the sort.
    if (r->color().a <= 0 || r->sprite().region.w <= 0 || r->sprite().region.h <= 0) continue;
    if (r->sorting_rank() < first_rank || r->sorting_rank() > last_rank) continue;
    drawables.push_back({r->sorting_rank(), r->order_in_layer(), r->serial(), r, nullptr});
  }
  std::vector<FilledShape*> shapes;
  collect_active(world, shapes);
  for (const FilledShape* s : shapes) {
    // Fewer than three corners make no triangle.
    if (s->corners.size() < 3) continue;
    if (s->sorting_rank() < first_rank || s->sorting_rank() > last_rank) continue;
    drawables.push_back({s->sorting_rank(), s->order_in_layer(), s->serial(), nullptr, s});
  }
  std::sort(drawables.begin(), drawables.end());

  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  for (const Drawable& d : drawables) {
    if (d.sprite)
      add_sprite(camera, *d.sprite, width, height, out);
    else
      add_shape(camera, *d.shape, width, height, out);
  }
}

// The name must stay in the layer list: rank gives -1 for an unknown one, and draw would then be
// left with an empty range.
int over_rank() { return SpriteLayers::rank("Over"); }

}  // namespace

void SpriteDrawSource::draw(World& world, DrawList& out) {
  std::vector<Camera*> cameras;
  collect_active(world, cameras);
  if (cameras.empty()) return;
  out.background = cameras.front()->background();
  // Without an interface nothing draws above it, so every layer draws here.
  const bool interface = world.system<UiSystem>() != nullptr;
  // With Over at rank 2, this draws ranks 0 to 1 when there is an interface and 0 to 2 when there
  // is none.
  draw_layers(world, out, 0, interface ? over_rank() - 1 : over_rank());
}

void SpriteDrawSource::draw_over_interface(World& world, DrawList& out) {
  // In a world without a UiSystem, draw has already added this layer, and calling this too would
  // add it twice.
  draw_layers(world, out, over_rank(), over_rank());
}

}  // namespace engine
