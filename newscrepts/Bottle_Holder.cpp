#include "newscrepts/Bottle_Holder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "newscrepts/Audio_Manager.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/SSimple_Coroutine.h"
#include "platform/AudioBackend.h"
#include "platform/Camera.h"
#include "base/Errors.h"
#include "platform/Log.h"
#include "platform/Quat.h"
#include "platform/Transform.h"
#include "platform/World.h"

using engine::Ref;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kDeliverAngle = 82;
// Every stage of a pour runs at this speed: 0.2 s from 0 to 1.
constexpr float kStageSpeed = 5;

// A height as the log shows it: the shortest text that reads back as the same float.
std::string HeightText(float v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

// Nearest integer, ties to even (the default rounding mode).
float RoundToEven(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v))); }

// Moves and turns `bottle` between two poses as a tween's value goes from 0 to 1.
SSimple_Coroutine::NumberReport Pose(Ref<Bottle_Holder> bottle, Vec3 fromPoint,
                                     engine::Quat fromRotation, Vec3 toPoint,
                                     engine::Quat toRotation) {
  return [=](float n) {
    if (!bottle) return;
    const float t = std::clamp(n, 0.0f, 1.0f);
    bottle->transform().set_position(Vec3::lerp(fromPoint, toPoint, t));
    bottle->transform().set_rotation(engine::Quat::nlerp(fromRotation, toRotation, t));
  };
}

}  // namespace

Ref<Bottle_Liquid> Bottle_Holder::TopLiquid() const {
  return _liquids.empty() ? Ref<Bottle_Liquid>{} : _liquids.back();
}

Ref<Bottle_Liquid> Bottle_Holder::mLiquid() const {
  return _liquids.empty() ? Ref<Bottle_Liquid>{} : _liquids.front();
}

float Bottle_Holder::CurrentTotal() const {
  float total = 0;
  for (const auto& liquid : _liquids) total += liquid->_Value();
  return total;
}

bool Bottle_Holder::IsFull() const {
  return std::nearbyint(static_cast<double>(CurrentTotal())) >= _mValue;
}

void Bottle_Holder::IsFront(bool v) {
  _isFront = v;
  for (const auto& renderer : entity().get_all_in_children<engine::SpriteRenderer>()) {
    if (renderer == waterLine) continue;
    renderer->set_sorting_layer(v ? "Front" : "Default");
  }
}

Vec2 Bottle_Holder::GTPoint() const {
  float h = 0;
  for (const auto& liquid : _liquids) h += liquid->_Value() * liquid->UnitSize;
  return Vec2(transform().transform_point({0, h, 0}));
}

void Bottle_Holder::Init(const LiquidSequence& sequence) { Init(sequence.ToVector()); }

void Bottle_Holder::Init(const std::vector<LiquidData>& bands) {
  if (initialized_) return;
  for (const LiquidData& band : bands) AddWater(band.groupId, band.value);
  const Vec3 at = transform().position();
  pendingPoint_ = {at.x, at.y + 0.5f};
  originalPoint_ = at;
  initialized_ = true;
}

void Bottle_Holder::AddWater(std::int32_t groupId, float value) {
  const Vec2 p = GTPoint();
  const Ref<engine::Entity> copy = world().spawn(WaterPrefab, middleconsent->transform());
  const Ref<Bottle_Liquid> liquid = copy->get<Bottle_Liquid>();
  try {
    liquid->IsBottomLiquid(_liquids.empty());
    liquid->GId(groupId);
  } catch (...) {
    // A band that cannot be drawn must not stay behind half made.
    world().destroy_now(*copy);
    throw;
  }
  copy->transform().set_position({p.x, p.y, 0});
  liquid->_Value(value);
  _liquids.push_back(liquid);
}

void Bottle_Holder::RemoveLiquid(Bottle_Liquid& liquid) {
  std::erase_if(_liquids, [&](const Ref<Bottle_Liquid>& l) { return l.get() == &liquid; });
  world().destroy(liquid.entity());
}

void Bottle_Holder::StartPending() {
  if (isPen_) throw engine::InvalidOperation();
  isPen_ = true;
  IsFront(true);
  _moveTo(pendingPoint_, 5, nullptr);
  _PlayClip(Clip1, 0.35f);
}

void Bottle_Holder::_ClcPending() {
  isPen_ = false;
  IsFront(false);
  _moveTo(Vec2(originalPoint_), 5, nullptr);
  _PlayClip(Clip2, 0.35f);
}

void Bottle_Holder::StopMove() {
  if (_moveCoroutine) stop(_moveCoroutine);
  _moveCoroutine = {};
}

void Bottle_Holder::_moveTo(Vec2 p, float s, Action onFinished) {
  StopMove();
  _moveCoroutine =
      run(SSimple_Coroutine::CoroutineEnumerator(MoveToEnumerator(p, s), std::move(onFinished)));
}

float Bottle_Holder::FlightSpeed(Vec3 to) const {
  return std::max(GSFDistance(Vec3::distance(transform().position(), to)), 5.0f);
}

// Every routine below is built into a named local before it is awaited: g++ 12 destroys
// temporaries of an awaited expression (a copied reference, a callback) twice.

Routine Bottle_Holder::MoveToEnumerator(Vec2 toPoint, float speed) {
  const Ref<Bottle_Holder> self = engine::make_ref(*this);
  const Vec3 from = transform().position();
  const Vec3 to = toPoint.xy0();
  Routine move = SSimple_Coroutine::MoveTowardsEnumerator(
      0, 1,
      [self, from, to](float n) {
        if (self) self->transform().set_position(Vec3::lerp(from, to, std::clamp(n, 0.0f, 1.0f)));
      },
      nullptr, speed);
  co_await move;
}

Routine Bottle_Holder::_HolderForTransfer(Ref<Bottle_Holder> holder) {
  const float side = std::fabs(NearOffset.x);
  const float offset = transform().position().x > holder->transform().position().x ? side : -side;
  const Vec3 p = holder->transform().transform_point({offset, NearOffset.y, 0});
  const float speed = FlightSpeed(p);
  // A lift still under way is cut off; the flight starts from wherever the bottle is.
  StopMove();
  Routine flight = MoveToEnumerator(Vec2(p), speed);
  co_await flight;
}

Routine Bottle_Holder::RTOPoint() {
  StopMove();
  const float speed = FlightSpeed(originalPoint_);
  Routine flight = MoveToEnumerator(Vec2(originalPoint_), speed);
  co_await flight;
}

Routine Bottle_Holder::MATLiquid(Ref<Bottle_Holder> hol, Action onLiquidTransferComplete) {
  // The pour runs on the board, not on this bottle: every stage checks that both bottles
  // are still there before it touches them.
  const Ref<Bottle_Holder> self = engine::make_ref(*this);
  isPen_ = false;
  if (!hol) co_return;
  hol2 = hol;
  const Vec3 _deliverTop = hol->transform().transform_point({0, 5, 0});
  if (hol->IsFull()) engine::Log::info("play animmmmm");
  if (hol->IsFull() || _liquids.empty()) co_return;
  if (!hol->_liquids.empty() && hol->TopLiquid()->GId() != TopLiquid()->GId()) co_return;
  Routine approach = _HolderForTransfer(hol);
  co_await approach;
  if (!self || !hol) co_return;

  // Tilt, so that the pouring lip lands on the point above the target.
  const bool toTheRight = hol->transform().position().x > transform().position().x;
  const Ref<engine::Entity> _sidePoint = toTheRight ? rightPoint : leftPoint;
  const float angle = toTheRight ? -kDeliverAngle : kDeliverAngle;
  const engine::Quat targetRotation = engine::Quat::angle_axis(angle, {0, 0, 1});
  const Vec3 targetPoint =
      targetRotation * (transform().position() - _sidePoint->transform().position()) + _deliverTop;
  const Vec3 _startPoint1 = transform().position();
  const engine::Quat _startRotation1 = transform().rotation();
  const Ref<Bottle_Liquid> _Liquid = TopLiquid();
  Liqidlas = _Liquid;
  Routine tilt = SSimple_Coroutine::MoveTowardsEnumerator(
      0, 1, Pose(self, _startPoint1, _startRotation1, targetPoint, targetRotation), nullptr,
      kStageSpeed);
  co_await tilt;
  if (!self || !hol || !_Liquid) co_return;

  // Transfer: as much of the top band as the target has room for.
  const float LiquidStartValue = _Liquid->_Value();
  Liqid = LiquidStartValue;
  engine::Log::info("liqid  " + HeightText(LiquidStartValue));
  engine::Log::info("LiquidStartValue  " + HeightText(LiquidStartValue));
  const float _transfer1 =
      std::min(_Liquid->_Value(), static_cast<float>(hol->_mValue) - hol->CurrentTotal());
  trans2 = _transfer1;
  if (hol->_liquids.empty()) hol->AddWater(_Liquid->GId(), 0);
  const Ref<Bottle_Liquid> _targetLiquid = hol->TopLiquid();
  TarLiqhol = _targetLiquid;
  const float _LiquidStartValue = _targetLiquid->_Value();
  TarLiqid = _LiquidStartValue;
  engine::Log::info("_LiquidStartValue " + HeightText(_LiquidStartValue));

  engine::Transform& stream = waterLine->transform();
  stream.set_position(_sidePoint->transform().position());
  waterLine->entity().set_active(true);
  const Vec3 streamScale = stream.local_scale();
  stream.set_local_scale({streamScale.x,
                          _sidePoint->transform().position().y - hol->transform().position().y,
                          streamScale.z});
  waterLine->set_color(_Liquid->Renderer()->color());
  stream.set_rotation(engine::Quat::identity());

  // The pouring sound follows the amount, not the sound switch.
  Audio1->set_clip(TransferClip);
  Audio1->play();
  Audio1->set_volume(_transfer1 / 5);

  Routine transfer = SSimple_Coroutine::MoveTowardsEnumerator(
      0, 1,
      [self, _Liquid, _targetLiquid, LiquidStartValue, _LiquidStartValue, _transfer1](float n) {
        if (!self || !_Liquid || !_targetLiquid) return;
        self->i_ = n;
        const float t = std::clamp(n, 0.0f, 1.0f);
        _Liquid->_Value(LiquidStartValue - t * _transfer1);
        _targetLiquid->_Value(_LiquidStartValue + t * _transfer1);
      },
      nullptr, kStageSpeed);
  co_await transfer;
  if (!self || !hol || !_Liquid || !_targetLiquid) co_return;

  // Settle: whole heights again, an emptied band gone.
  if (_Liquid->_Value() <= 0.05f)
    RemoveLiquid(*_Liquid);
  else
    _Liquid->_Value(RoundToEven(_Liquid->_Value()));
  Audio1->stop();
  waterLine->entity().set_active(false);
  _targetLiquid->_Value(RoundToEven(_targetLiquid->_Value()));
  if (onLiquidTransferComplete) onLiquidTransferComplete();

  Routine tiltBack = SSimple_Coroutine::MoveTowardsEnumerator(
      0, 1, Pose(self, targetPoint, targetRotation, _startPoint1, _startRotation1), nullptr,
      kStageSpeed);
  co_await tiltBack;
  if (!self) co_return;
  Routine home = RTOPoint();
  co_await home;
  if (!self) co_return;
  IsFront(false);
}

void Bottle_Holder::_PlayClip(const engine::AudioClip& clip, float volume) {
  if (!clip || !Audio_Manager::_SoundEnable()) return;
  engine::World& world = engine::World::current();
  const Ref<engine::Camera> camera = engine::Camera::main();
  const Vec3 where = camera ? camera->transform().position() : Vec3{};
  engine::AudioBackend::of(world).play_once(clip, where, volume);
}

void Bottle_Holder::reverse() {
  engine::Log::info("reverse");
  if (const Ref<Level_Manager> board = Level_Manager::Instance()) board->OnClickUndo();
}
