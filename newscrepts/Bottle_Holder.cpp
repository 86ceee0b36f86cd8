#include "newscrepts/Bottle_Holder.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>

#include "base/Errors.h"
#include "newscrepts/Audio_Manager.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/PourDecision.h"
#include "newscrepts/SSimple_Coroutine.h"
#include "platform/AudioBackend.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Quat.h"
#include "platform/Routine.h"
#include "platform/Time.h"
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

std::vector<LiquidData> Bottle_Holder::Bands() const {
  std::vector<LiquidData> bands;
  for (const auto& liquid : _liquids) bands.push_back({liquid->GId(), liquid->_Value()});
  return bands;
}

void Bottle_Holder::RestoreBands(const std::vector<LiquidData>& bands) {
  // Compared bit for bit: a height that only looks equal is not the one that was there.
  const auto same = [](const Bottle_Liquid& liquid, const LiquidData& band) {
    using Bits = std::uint32_t;
    return liquid.GId() == band.groupId &&
           std::bit_cast<Bits>(liquid._Value()) == std::bit_cast<Bits>(band.value);
  };
  std::size_t keep = 0;
  while (keep < _liquids.size() && keep < bands.size() && same(*_liquids[keep], bands[keep]))
    ++keep;
  // A top band of the right colour only changes height; nothing stands on it to move.
  if (keep + 1 == _liquids.size() && keep < bands.size() &&
      _liquids[keep]->GId() == bands[keep].groupId) {
    _liquids[keep]->_Value(bands[keep].value);
    ++keep;
  }
  while (_liquids.size() > keep) RemoveLiquid(*_liquids.back());
  for (std::size_t k = keep; k < bands.size(); ++k) AddWater(bands[k].groupId, bands[k].value);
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
  leg_ = {from, to};
  Routine move = Paced(
      [self, from, to](float n) {
        if (self) self->transform().set_position(Vec3::lerp(from, to, std::clamp(n, 0.0f, 1.0f)));
      },
      speed);
  co_await move;
}

Routine Bottle_Holder::Paced(std::function<void(float)> report, float speed) {
  using Speed = PlayerSettings::PourSpeed;
  if (speed_ == Speed::Instant) {
    report(1);
    co_return;
  }
  if (speed_ == Speed::Normal) {
    Routine tween =
        SSimple_Coroutine::MoveTowardsEnumerator(0, 1, std::move(report), nullptr, speed);
    co_await tween;
    co_return;
  }
  // Fast takes the usual steps two to a frame: the same values, in half the frames, however
  // the usual steps fall short of or past the end.
  float c = 0;
  for (;;) {
    for (int k = 0; k < 2 && c < 1; ++k) {
      float m = speed * engine::Time::delta();
      if (std::isnan(m)) m = 0;
      c = 1 - c <= m ? 1 : c + m;
    }
    if (c >= 1) break;
    report(c);
    co_await engine::next_frame();
  }
  report(1);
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

// The working values of one pour, shared by its stages.
struct Bottle_Holder::Pour {
  Ref<Bottle_Holder> hol;
  Action onLiquidTransferComplete;
  PourDecision decision;
  int deliverAngle = kDeliverAngle;
  Vec3 _deliverTop;
  Ref<engine::Entity> _sidePoint;
  Vec3 _startPoint1;
  engine::Quat _startRotation1;
  Vec3 targetPoint;
  engine::Quat targetRotation;
  Ref<Bottle_Liquid> _Liquid;
  float LiquidStartValue = 0;
  float _transfer1 = 0;
  Ref<Bottle_Liquid> _targetLiquid;
  float _LiquidStartValue = 0;
};

Routine Bottle_Holder::MATLiquid(Ref<Bottle_Holder> hol, Action onLiquidTransferComplete) {
  // The pour runs on the board, not on this bottle: between its stages it checks that both
  // bottles are still there before it touches them again.
  const Ref<Bottle_Holder> self = engine::make_ref(*this);
  isPen_ = false;
  if (!hol) co_return;
  Pour pour;
  pour.hol = hol;
  pour.onLiquidTransferComplete = std::move(onLiquidTransferComplete);
  if (!PourChecks(pour)) co_return;
  // However the routine ends, even cut off with its bottle gone, the look sees no pour and
  // the bottle's next lift moves at its usual speed.
  struct StageMark {
    Ref<Bottle_Holder> bottle;
    ~StageMark() {
      if (!bottle) return;
      bottle->stage_ = PourStage::None;
      bottle->pourTarget_ = {};
      bottle->speed_ = PlayerSettings::PourSpeed::Normal;
    }
  } const mark{self};
  pourTarget_ = hol;
  speed_ = PlayerSettings::Speed();
  const auto enter = [&](PourStage stage) {
    if (self) self->stage_ = stage;
  };
  enter(PourStage::Approach);
  Routine approach = _HolderForTransfer(hol);
  co_await approach;
  if (!self || !hol) co_return;
  enter(PourStage::Tilt);
  Routine tilt = PourTilt(pour);
  co_await tilt;
  if (!self || !hol || !pour._Liquid) co_return;
  enter(PourStage::Transfer);
  Routine transfer = PourTransfer(pour);
  co_await transfer;
  if (!self || !hol || !pour._Liquid || !pour._targetLiquid) co_return;
  enter(PourStage::Settle);
  Routine settle = PourSettle(pour);
  co_await settle;
  if (!self) co_return;
  enter(PourStage::Return);
  Routine home = RTOPoint();
  co_await home;
  if (!self) co_return;
  IsFront(false);
}

bool Bottle_Holder::PourChecks(Pour& pour) {
  hol2 = pour.hol;
  pour._deliverTop = pour.hol->transform().transform_point({0, 5, 0});
  if (pour.hol->IsFull()) engine::Log::info("play animmmmm");
  // Nothing else touches the two bottles while the pour runs (the board takes no taps and
  // no undo meanwhile), so what the rules decide now still holds when the liquid moves.
  pour.decision = PourDecision::Of(*this, *pour.hol);
  return pour.decision.allowed();
}

// The stages below leave `this` alone once they have waited: the bottle may be gone by then,
// and the pour checks for that between stages.

Routine Bottle_Holder::PourTilt(Pour& pour) {
  const bool toTheRight = pour.hol->transform().position().x > transform().position().x;
  pour._sidePoint = toTheRight ? rightPoint : leftPoint;
  const float angle = static_cast<float>(toTheRight ? -pour.deliverAngle : pour.deliverAngle);
  pour.targetRotation = engine::Quat::angle_axis(angle, {0, 0, 1});
  pour.targetPoint =
      pour.targetRotation * (transform().position() - pour._sidePoint->transform().position()) +
      pour._deliverTop;
  pour._startPoint1 = transform().position();
  pour._startRotation1 = transform().rotation();
  pour._Liquid = TopLiquid();
  Liqidlas = pour._Liquid;
  Routine tilt = Paced(Pose(engine::make_ref(*this), pour._startPoint1, pour._startRotation1,
                            pour.targetPoint, pour.targetRotation),
                       kStageSpeed);
  co_await tilt;
}

Routine Bottle_Holder::PourTransfer(Pour& pour) {
  const Ref<Bottle_Liquid> _Liquid = pour._Liquid;
  pour.LiquidStartValue = _Liquid->_Value();
  Liqid = pour.LiquidStartValue;
  engine::Log::info("liqid  " + HeightText(pour.LiquidStartValue));
  engine::Log::info("LiquidStartValue  " + HeightText(pour.LiquidStartValue));
  pour._transfer1 = pour.decision.amount;
  trans2 = pour._transfer1;
  Bottle_Holder& hol = *pour.hol;
  if (hol._liquids.empty()) hol.AddWater(_Liquid->GId(), 0);
  pour._targetLiquid = hol.TopLiquid();
  TarLiqhol = pour._targetLiquid;
  pour._LiquidStartValue = pour._targetLiquid->_Value();
  TarLiqid = pour._LiquidStartValue;
  engine::Log::info("_LiquidStartValue " + HeightText(pour._LiquidStartValue));

  ShowStream(pour);
  // The pouring sound follows the amount, not the sound switch.
  Audio1->set_clip(TransferClip);
  Audio1->play();
  Audio1->set_volume(pour._transfer1 / 5);

  Routine transfer = Paced(
      [self = engine::make_ref(*this), _Liquid, _targetLiquid = pour._targetLiquid,
       from = pour.LiquidStartValue, to = pour._LiquidStartValue,
       amount = pour._transfer1](float n) {
        if (!self || !_Liquid || !_targetLiquid) return;
        self->i_ = n;
        const float t = std::clamp(n, 0.0f, 1.0f);
        _Liquid->_Value(from - t * amount);
        _targetLiquid->_Value(to + t * amount);
      },
      kStageSpeed);
  co_await transfer;
}

void Bottle_Holder::ShowStream(const Pour& pour) {
  const Vec3 lip = pour._sidePoint->transform().position();
  engine::Transform& stream = waterLine->transform();
  stream.set_position(lip);
  waterLine->entity().set_active(true);
  const Vec3 scale = stream.local_scale();
  stream.set_local_scale({scale.x, lip.y - pour.hol->transform().position().y, scale.z});
  waterLine->set_color(pour._Liquid->Renderer()->color());
  // Upright, however far the bottle is turned.
  stream.set_rotation(engine::Quat::identity());
}

Routine Bottle_Holder::PourSettle(Pour& pour) {
  const Ref<Bottle_Liquid> _Liquid = pour._Liquid;
  if (_Liquid->_Value() <= 0.05f)
    RemoveLiquid(*_Liquid);
  else
    _Liquid->_Value(RoundToEven(_Liquid->_Value()));
  Audio1->stop();
  waterLine->entity().set_active(false);
  pour._targetLiquid->_Value(RoundToEven(pour._targetLiquid->_Value()));
  // The board checks for a win here, while the bottle is still tilted.
  if (pour.onLiquidTransferComplete) pour.onLiquidTransferComplete();
  Routine tiltBack = Paced(Pose(engine::make_ref(*this), pour.targetPoint, pour.targetRotation,
                                pour._startPoint1, pour._startRotation1),
                           kStageSpeed);
  co_await tiltBack;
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
