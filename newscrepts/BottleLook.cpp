#include "newscrepts/BottleLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "newscrepts/BandSymbols.h"
#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/LiquidCut.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Camera.h"
#include "platform/PlaneFrame.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using engine::Bounds;
using engine::PlaneFrame;
using engine::Vec2;
using engine::Vec3;

namespace {

// How far a lifted bottle rises under the rules of play; the look shows more of it.
constexpr float kPendingRise = 0.5f;
constexpr float kShakeSeconds = 0.32f;
constexpr float kShakeReach = 0.12f;
constexpr float kShakeHz = 13;
constexpr float kWobbleDegrees = 5;
constexpr float kWobbleHz = 2.6f;
constexpr float kWobbleFade = 0.3f;
constexpr float kGlowFadePerSecond = 7;
// The glass picture reaches a little past the glass for its shadow; this keeps all of it in.
constexpr float kViewMargin = 0.45f;

Vec2 turned(Vec2 v, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The world up direction in a frame's own units, of unit length there.
Vec2 up_in(const PlaneFrame& f) {
  Vec2 at;
  if (!f.unmap(f.origin + Vec2{0, 1}, at)) return {0, 1};
  const float n = at.length();
  return n > 0 ? at * (1 / n) : Vec2{0, 1};
}

float fraction_along(Vec3 from, Vec3 to, Vec3 now) {
  const float whole = Vec3::distance(from, to);
  return whole <= 0 ? 1.0f : std::clamp(Vec3::distance(from, now) / whole, 0.0f, 1.0f);
}

// The visible world rectangle of the main camera.
bool view_of(float& left, float& right, float& bottom, float& top) {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return false;
  const Vec3 c = camera->transform().position();
  left = c.x - camera->view_width() / 2;
  right = c.x + camera->view_width() / 2;
  bottom = c.y - camera->view_height() / 2;
  top = c.y + camera->view_height() / 2;
  return true;
}

}  // namespace

void BottleLook::on_start() {
  cavity_ = LiquidCut::Cavity(cavityWidth, cavityHeight, cornerRadius);
}

// The shake and the wobble are only ornaments; with reduced motion the refusal is still heard.
void BottleLook::Shake() {
  if (!PlayerSettings::IsOn(PlayerSettings::Toggle::ReducedMotion))
    shakeStart_ = engine::Time::now();
}

void BottleLook::Splash() {
  if (PlayerSettings::IsOn(PlayerSettings::Toggle::ReducedMotion)) return;
  const double now = engine::Time::now();
  if (now - lastSplash_ > 0.1) splashStart_ = now;
  lastSplash_ = now;
}

void BottleLook::Refresh(bool withSymbols) {
  const engine::Ref<Bottle_Holder> holder = entity().get<Bottle_Holder>();
  if (!holder || !look) return;
  if (cavity_.empty()) on_start();
  using Stage = Bottle_Holder::PourStage;
  const Stage stage = holder->Stage();
  const Phase phase = stage == Stage::None       ? Phase::Rest
                      : stage == Stage::Approach ? Phase::Approach
                      : stage == Stage::Return   ? Phase::Return
                                                 : Phase::Pouring;
  Vec2 offset;
  switch (phase) {
    case Phase::Rest:
      flight_ = {};
      offset = LiftOffset(*holder);
      break;
    case Phase::Pouring:
      if (phase_ == Phase::Rest) shift_ = PourShift(*holder);
      offset = shift_;
      break;
    case Phase::Approach:
    case Phase::Return:
      offset = FlightOffset(*holder, phase);
      break;
  }
  phase_ = phase;
  const double now = engine::Time::now();
  const float shaking = static_cast<float>(now - shakeStart_);
  if (shaking >= 0 && shaking < kShakeSeconds)
    offset.x += kShakeReach * std::sin(2 * std::numbers::pi_v<float> * kShakeHz * shaking) *
                (1 - shaking / kShakeSeconds);
  offset_ = offset;
  PlaceLook(offset);
  UpdateLayers(*holder);
  UpdateGlow(*holder);
  UpdateLiquid(*holder);
  UpdateStream(*holder);
  UpdateSymbols(*holder, withSymbols);
  lastRefresh_ = now;
}

Vec2 BottleLook::LiftOffset(const Bottle_Holder& holder) const {
  const Vec3 at = transform().position();
  const Vec3 place = holder.OriginalPoint();
  // Only the straight rise and fall above its place is a lift; anything else is the rules'
  // own move and is shown as it is.
  if (std::fabs(at.x - place.x) > 1e-4f || at.y < place.y) return {};
  const float risen = std::clamp((at.y - place.y) / kPendingRise, 0.0f, 1.0f);
  return {0, risen * (liftRise - kPendingRise)};
}

Vec2 BottleLook::FlightOffset(const Bottle_Holder& holder, Phase phase) {
  const Bottle_Holder::Leg& leg = holder.CurrentLeg();
  if (phase != phase_) {
    // The flight starts where the bottle is shown and ends where it will be shown.
    if (phase == Phase::Approach) shift_ = PourShift(holder);
    const Vec2 from = Vec2(leg.from) + offset_;
    const Vec2 to = Vec2(leg.to) + (phase == Phase::Approach ? shift_ : Vec2{});
    const FlightPath::Body body = Body(holder);
    float left = -1e9f, right = 1e9f, bottom = -1e9f, top = 1e9f;
    view_of(left, right, bottom, top);
    const Bounds room = Bounds::from_min_max(
        {left + body.half_width + clearance, bottom - body.bottom + clearance, 0},
        {right - body.half_width - clearance, top - body.top - kViewMargin, 0});
    flight_ = FlightPath(from, to, body, Obstacles(holder), room, clearance);
  }
  const float t = fraction_along(leg.from, leg.to, transform().position());
  return flight_.At(t) - Vec2(transform().position());
}

FlightPath::Body BottleLook::Body(const Bottle_Holder& holder) const {
  const engine::Ref<engine::BoxArea> area = holder.entity().get<engine::BoxArea>();
  if (!area) return {};
  const Vec3 s = transform().lossy_scale();
  return {area->size().x * s.x / 2, (area->offset().y - area->size().y / 2) * s.y,
          (area->offset().y + area->size().y / 2) * s.y};
}

std::vector<Bounds> BottleLook::Obstacles(const Bottle_Holder& holder) const {
  std::vector<Bounds> boxes;
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) return boxes;
  const FlightPath::Body body = Body(holder);
  for (const auto& other : board->Holders()) {
    if (!other || other.get() == &holder) continue;
    // Where it stands, not where it is now: it may be on its way down.
    const Vec3 p = other->OriginalPoint();
    boxes.push_back(Bounds::from_min_max({p.x - body.half_width, p.y + body.bottom, 0},
                                         {p.x + body.half_width, p.y + body.top, 0}));
  }
  return boxes;
}

Vec2 BottleLook::PourShift(const Bottle_Holder& holder) const {
  const engine::Ref<Bottle_Holder> target = holder.PourTarget();
  if (!target) return {};
  const FlightPath::Body body = Body(holder);
  // Where the approach ends, as the rules have it; during the tilt it is where it began.
  const Vec2 point = holder.Stage() == Bottle_Holder::PourStage::Approach
                         ? Vec2(holder.CurrentLeg().to)
                         : Vec2(transform().position());
  const Vec3 mouth = target->transform().transform_point({0, 5, 0});
  const std::vector<Bounds> obstacles = Obstacles(holder);
  float left = -1e9f, right = 1e9f, bottom = -1e9f, top = 1e9f;
  const bool seen = view_of(left, right, bottom, top);
  const float highest = top - kViewMargin - TiltReach(holder, point, Vec2(mouth));

  // Down far enough to clear the bottles just above the point, but never onto the bottles
  // beneath, the target's neighbours among them; then, whatever that costs, far enough to
  // stay in view. The lip always stays above the target's rim, or the stream would start
  // inside the glass.
  float down = 0;
  float clear = mouth.y - (target->OriginalPoint().y + body.top) - 2 * clearance;
  const float lowest = clear;
  for (const Bounds& o : obstacles) {
    const bool across = o.min().x < point.x + body.half_width + clearance &&
                        point.x - body.half_width - clearance < o.max().x;
    if (!across) continue;
    if (o.min().y > point.y + body.bottom)
      down = std::max(down, point.y + body.top + clearance - o.min().y);
    else
      clear = std::min(clear, point.y + body.bottom - o.max().y - 2 * clearance);
  }
  down = std::clamp(down, 0.0f, std::max(0.0f, clear));
  down = std::clamp(std::max(down, point.y - highest), 0.0f, std::max(0.0f, lowest));
  Vec2 shift{0, -down};

  // Tilted, the bottle reaches far out to the side it came from; it is kept in view by a
  // small step sideways, small enough that the lip still pours into the mouth.
  const float reach = body.top - body.bottom;
  const bool fromLeft = point.x < target->OriginalPoint().x;
  if (seen) {
    const float far = fromLeft ? mouth.x - reach : mouth.x + reach;
    const float room = body.half_width * 0.4f;
    if (fromLeft && far < left + kViewMargin) shift.x = std::min(room, left + kViewMargin - far);
    if (!fromLeft && far > right - kViewMargin)
      shift.x = -std::min(room, far - right + kViewMargin);
  }

  // A point under a row of bottles that no flight can reach without crossing one: pour from
  // above that row instead, the stream falling past it.
  const Vec2 start = Vec2(holder.CurrentLeg().from) + offset_;
  const float x0 = std::min(point.x, mouth.x) - (fromLeft ? reach : 0) - clearance;
  const float x1 = std::max(point.x, mouth.x) + (fromLeft ? 0 : reach) + clearance;
  const Bounds room = Bounds::from_min_max(
      {left + body.half_width + clearance, bottom - body.bottom + clearance, 0},
      {right - body.half_width - clearance, highest, 0});
  if (!FlightPath(start, point + shift, body, obstacles, room, clearance).Clear()) {
    float over = point.y;
    for (const Bounds& o : obstacles)
      if (o.min().x < x1 && x0 < o.max().x)
        over = std::max(over, o.max().y - body.bottom + 2 * clearance);
    if (over <= highest) shift.y = over - point.y;
  }
  return shift;
}

float BottleLook::TiltReach(const Bottle_Holder& holder, Vec2 point, Vec2 mouth) const {
  const FlightPath::Body body = Body(holder);
  if (!holder.leftPoint || !holder.rightPoint) return body.top;
  // The tilt as the pour makes it: the lip on the target's side swings onto the point above
  // the target while the bottle turns; half way round the far corner stands highest.
  const bool toTheRight = mouth.x > point.x;
  const float degrees = toTheRight ? -82.0f : 82.0f;
  const Vec3 s = transform().lossy_scale();
  const Vec3 lipLocal =
      (toTheRight ? holder.rightPoint : holder.leftPoint)->transform().local_position();
  const Vec2 lip{lipLocal.x * s.x, lipLocal.y * s.y};
  const Vec2 end = mouth - turned(lip, degrees);
  float reach = body.top;
  for (int k = 0; k <= 10; ++k) {
    const float n = static_cast<float>(k) / 10;
    const Vec2 at = point + (end - point) * n;
    for (const Vec2 corner :
         {Vec2{-body.half_width, body.top}, Vec2{body.half_width, body.top},
          Vec2{-body.half_width, body.bottom}, Vec2{body.half_width, body.bottom}})
      reach = std::max(reach, at.y + turned(corner, degrees * n).y - point.y);
  }
  return reach;
}

void BottleLook::PlaceLook(Vec2 offset) {
  const PlaneFrame frame = PlaneFrame::of(transform());
  Vec2 local;
  if (!frame.unmap(frame.origin + offset, local)) return;
  look->transform().set_local_position(local.xy0());
}

void BottleLook::UpdateLayers(const Bottle_Holder& holder) {
  const bool pouring = holder.Stage() != Bottle_Holder::PourStage::None;
  // While it pours the bottle passes over the top of the screen; it stays in front of the
  // scene's buttons then, but a panel opened over the scene still covers it.
  const char* layer = pouring && !UIShared_Manager::ModalOpen() ? "Over"
                      : holder.IsFront()                        ? "Front"
                                                                : "Default";
  for (const auto& picture : pictures)
    if (picture && picture->sorting_layer() != layer) picture->set_sorting_layer(layer);
  for (const auto& shape : {liquid, stream, symbols})
    if (shape && shape->sorting_layer() != layer) shape->set_sorting_layer(layer);
}

void BottleLook::UpdateGlow(const Bottle_Holder& holder) {
  if (!glow) return;
  const bool shown = holder.IsPen() || holder.Stage() != Bottle_Holder::PourStage::None;
  const float dt = static_cast<float>(std::max(0.0, engine::Time::now() - lastRefresh_));
  const float step = std::min(1.0f, dt * kGlowFadePerSecond);
  glowAlpha_ = std::clamp(glowAlpha_ + (shown ? step : -step), 0.0f, 1.0f);
  engine::Color c = glow->color();
  c.a = glowAlpha_;
  glow->set_color(c);
}

void BottleLook::UpdateLiquid(const Bottle_Holder& holder) {
  if (!liquid) return;
  liquid->corners.clear();
  const std::vector<engine::Ref<Bottle_Liquid>>& bands = holder.Liquids();
  if (bands.empty()) return;
  liquid->texture = bandSprite.texture;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bandSprite.texture_coordinates(u0, v0, u1, v1);
  const Vec2 up = up_in(PlaneFrame::of(look->transform()));
  const double now = engine::Time::now();
  const float since = static_cast<float>(now - lastSplash_);
  const float wobble =
      kWobbleDegrees * std::exp(-std::max(0.0f, since) / kWobbleFade) *
      std::sin(2 * std::numbers::pi_v<float> * kWobbleHz * static_cast<float>(now - splashStart_));

  float height = 0;
  float below = 0;
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const Bottle_Liquid& band = *bands[k];
    height += band._Value() * band.UnitSize;
    // Each band keeps the amount it has standing upright, whatever the tilt. Upright and
    // still, that is its own height, and most bottles are: the search is left for the rest.
    const bool top = k + 1 == bands.size();
    const Vec2 surface = top && since < 1.5f ? turned(up, wobble) : up;
    const bool still = surface.x == 0 && up.x == 0;
    const float area = still ? 0 : LiquidCut::Area(LiquidCut::Below(cavity_, {0, 1}, height));
    const float level = still ? height : LiquidCut::LevelFor(cavity_, surface, area);
    std::vector<Vec2> outline = LiquidCut::Below(cavity_, surface, level);
    if (k > 0) outline = LiquidCut::Above(outline, up, below);
    below = still ? height : LiquidCut::LevelFor(cavity_, up, area);
    if (outline.size() < 3 || band._Value() <= 0) continue;
    const engine::Color colour =
        band.Renderer() ? band.Renderer()->color() : engine::Color::white();
    const auto corner = [&](Vec2 p) {
      const float across = std::clamp(p.x / cavityWidth + 0.5f, 0.0f, 1.0f);
      return engine::FilledShape::Corner{p, colour, {u0 + (u1 - u0) * across, (v0 + v1) / 2}};
    };
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
      liquid->corners.push_back(corner(outline[0]));
      liquid->corners.push_back(corner(outline[i]));
      liquid->corners.push_back(corner(outline[i + 1]));
    }
  }
}

void BottleLook::UpdateSymbols(const Bottle_Holder& holder, bool shown) {
  if (!symbols) return;
  if (!shown) {
    symbols->corners.clear();
    return;
  }
  const Vec2 up = up_in(PlaneFrame::of(look->transform()));
  const float tilt = std::atan2(up.x, up.y) * 180 / std::numbers::pi_v<float>;
  BandSymbols::Lay(*symbols, symbolSprite, holder.Liquids(), tilt);
}

float BottleLook::SurfaceHeight(const Bottle_Holder& holder) const {
  float height = 0;
  for (const auto& band : holder.Liquids()) height += band->_Value() * band->UnitSize;
  return look->transform().transform_point({0, height, 0}).y;
}

void BottleLook::UpdateStream(const Bottle_Holder& holder) {
  if (!stream) return;
  stream->corners.clear();
  const engine::Ref<Bottle_Holder> target = holder.PourTarget();
  const bool running = holder.Stage() == Bottle_Holder::PourStage::Transfer && holder.waterLine &&
                       holder.waterLine->entity().active_self();
  if (!running || !target || !holder.leftPoint || !holder.rightPoint) return;
  const engine::Ref<BottleLook> below = target->entity().get<BottleLook>();
  if (!below || !below->look) return;
  below->Splash();

  const PlaneFrame frame = PlaneFrame::of(look->transform());
  // The lower of the two lips is the one pouring.
  const Vec2 left = frame.map(Vec2(holder.leftPoint->transform().local_position()));
  const Vec2 right = frame.map(Vec2(holder.rightPoint->transform().local_position()));
  const Vec2 lip = left.y < right.y ? left : right;
  const float floor = below->SurfaceHeight(*target);
  if (floor >= lip.y) return;
  // The stream thins out as the last of the liquid leaves.
  const float n = std::clamp(holder.i(), 0.0f, 1.0f);
  const float thin = n < 0.5f ? 1.0f : 1.0f - 0.7f * (n - 0.5f) / 0.5f;
  const float scale = transform().lossy_scale().x;
  const float wide = streamWidth * scale * thin;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  streamSprite.texture_coordinates(u0, v0, u1, v1);
  stream->texture = streamSprite.texture;
  const engine::Color colour = holder.waterLine->color();
  const Vec2 world[4] = {{lip.x - wide / 2, lip.y},
                         {lip.x + wide / 2, lip.y},
                         {lip.x + wide * 0.4f, floor},
                         {lip.x - wide * 0.4f, floor}};
  const float us[4] = {u0, u1, u1, u0};
  engine::FilledShape::Corner corners[4];
  for (int k = 0; k < 4; ++k) {
    Vec2 local;
    if (!frame.unmap(world[k], local)) return;
    corners[k] = {local, colour, {us[k], (v0 + v1) / 2}};
  }
  for (const int k : {0, 1, 2, 0, 2, 3}) stream->corners.push_back(corners[k]);
}
