#include "newscrepts/Level_Manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "newscrepts/BottleLook.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/PlayerSettings.h"
#include "newscrepts/Res_Manager.h"
#include "newscrepts/ResumeStore.h"
#include "newscrepts/SSimple_Coroutine.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PointQuery.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/UiSystem.h"
#include "platform/World.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

// How far right of the last bottle the extra bottle stands, in world units.
constexpr float kExtraBottleStep = 2.3f;

// "(x, y)" with two decimals; a value that rounds to zero shows as 0.00, never -0.00.
std::string PointText(Vec2 p) {
  const auto tidy = [](float v) {
    const double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
    return r == 0 ? 0.0 : r;
  };
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", tidy(p.x), tidy(p.y));
  return text;
}

std::string ListText(const std::vector<Vec2>& points) {
  std::string text = "[";
  for (std::size_t k = 0; k < points.size(); ++k) text += (k ? ", " : "") + PointText(points[k]);
  return text + "]";
}

}  // namespace

void Level_Manager::on_create() {
  instance_ = engine::make_ref(*this);
  const ::LoadGameData start = GameManager::LoadGameData();
  gameMode_ = start.GameMode;
  level_ = start.Level;
  Load_Level1();
  attempt_.Begin(gameMode_, level_, _holders.empty() ? 4 : _holders.front()->_mValue);
  currentState_ = State::Playing;
}

void Level_Manager::Load_Level1() {
  const int n = level_.map ? static_cast<int>(level_.map->size()) : 0;
  if (n < 2)
    engine::Log::error("Level " + std::to_string(level_.no) + " of " + GameModeName(gameMode_) +
                       " has " + std::to_string(n) +
                       " columns; a level needs at least two, the last for the extra bottle");
  float w = 0;
  const std::vector<Vec2> positions = PositionsForHolders(n, w);
  engine::Log::info("list is" + ListText(positions));
  if (engine::Screen::width() > 0)
    _camera->set_orthographic_size(w * 0.5f * static_cast<float>(engine::Screen::height()) /
                                   static_cast<float>(engine::Screen::width()));
  const std::vector<LiquidSequence> map = level_.LiquidDataMap();
  for (int k = 0; k + 1 < n; ++k) {
    const Vec2 slot = positions[static_cast<std::size_t>(k)];
    const Ref<Bottle_Holder> holder =
        world().spawn(_holderPrefab, slot.xy0())->get<Bottle_Holder>();
    engine::Log::info("list is[]" + PointText(slot));
    holder->Init(map[static_cast<std::size_t>(k)]);
    _holders.push_back(holder);
  }
}

std::vector<Vec2> Level_Manager::PositionsForHolders(int count, float& expectWidth) const {
  const float d = _minXDistanceBetweenHolders;
  const Vec3 P = transform().position();
  const Vec3 R{1, 0, 0};
  const Vec3 U{0, 1, 0};
  std::vector<Vec2> positions;
  expectWidth = 5 * d;
  // The layout fits the width; a wide (landscape) window would then show too little height
  // for the bottles and the pour above them, so the view widens until that height fits. A
  // phone held upright never needs it.
  const float aspect = static_cast<float>(engine::Screen::width()) /
                       static_cast<float>(std::max(1, engine::Screen::height()));
  const auto fit_height = [&](float height) {
    expectWidth = std::max(expectWidth, height * aspect);
  };
  if (count <= 5) {
    // A third, not a half: one row stands right of the centre, as the game always had it.
    const Vec3 first = P - R * (static_cast<float>(count - 1) / 3.0f * d) - U;
    expectWidth = std::max(expectWidth, d * static_cast<float>(count));
    fit_height(_minOneRowHeight);
    for (int k = 0; k < count; ++k)
      positions.push_back({first.x + d * static_cast<float>(k), first.y});
    return positions;
  }
  const int c = (count + 1) / 2;
  expectWidth = std::max(expectWidth, d * static_cast<float>(c + 1));
  fit_height(_minTwoRowHeight);
  const float H = expectWidth / (static_cast<float>(engine::Screen::width()) /
                                 static_cast<float>(engine::Screen::height()));
  const Vec3 top = P + U * (H / 6) - R * (static_cast<float>(c - 1) * 0.5f * d) - U;
  const Vec3 low = P - U * (H / 6) - R * (static_cast<float>(count - c - 1) * 0.5f * d) - U;
  for (int k = 0; k < c; ++k) positions.push_back({top.x + d * static_cast<float>(k), top.y});
  for (int k = 0; k < count - c; ++k)
    positions.push_back({low.x + d * static_cast<float>(k), low.y});
  return positions;
}

void Level_Manager::on_frame() {
  if (currentState_ != State::Playing || !engine::Input::pointer_went_down()) return;
  // A tap on a button, or anywhere while a panel covers the board, is not meant for a bottle.
  if (engine::UiSystem::pointer_over_ui() || UIShared_Manager::ModalOpen()) return;
  const Vec3 at = _camera->screen_to_world(engine::Input::pointer_position());
  const Ref<engine::BoxArea> area = engine::PointQuery::at({at.x, at.y});
  const Ref<Bottle_Holder> holder =
      area ? area->entity().get<Bottle_Holder>() : Ref<Bottle_Holder>{};
  if (holder)
    OnClickHolder(*holder);
  else
    OnClickBackground();
}

void Level_Manager::OnClickBackground() {
  // The lifted bottle stays up unless the player chose otherwise.
  if (_IsTra || !PlayerSettings::IsOn(PlayerSettings::Toggle::MissPutsDown)) return;
  for (const auto& h : _holders)
    if (h && h->IsPen()) h->_ClcPending();
}

void Level_Manager::OnClickHolder(Bottle_Holder& holder) {
  if (_IsTra) return;
  Ref<Bottle_Holder> lifted;
  for (const auto& h : _holders)
    if (h && h->IsPen()) {
      lifted = h;
      break;
    }
  if (lifted && lifted.get() != &holder) {
    const PourDecision decision = PourDecision::Of(*lifted, holder);
    if (!decision.allowed()) {
      // A bottle the rules will not pour into is lifted in its turn; the one that was up
      // shakes as it goes down, so the refusal is seen and not taken for a missed tap.
      if (const Ref<BottleLook> look = lifted->entity().get<BottleLook>()) look->Shake();
      PlayClipIfCan(_refuseClip, 0.3f);
      lifted->_ClcPending();
      if (holder.TopLiquid()) holder.StartPending();
      return;
    }
    // A new pour leads elsewhere than the ones undo took back.
    _redoStack.clear();
    StartPour(lifted, engine::make_ref(holder), decision);
    return;
  }
  if (!holder.TopLiquid()) return;
  if (holder.IsPen())
    holder._ClcPending();
  else
    holder.StartPending();
}

void Level_Manager::StartPour(const Ref<Bottle_Holder>& from, const Ref<Bottle_Holder>& target,
                              const PourDecision& decision) {
  const Vec3 newPosition1 = target->transform().position() + Vec3{0, 5, 0};
  // Taken now, before anything moves: undo puts back exactly these bands.
  MoveData record = PourRecord(from, target, decision);
  _IsTra = true;
  // Both callbacks run inside this board's own routine, so they never outlive it.
  run(SSimple_Coroutine::CoroutineEnumerator(
      from->MATLiquid(target,
                      [this, record = std::move(record)] {
                        _undoStack.push_back(record);
                        attempt_.Poured();
                        CheckAndGameOver();
                      }),
      [this, target, newPosition1] {
        if (target) {
          const Ref<Bottle_Liquid> bottom = target->mLiquid();
          if (bottom && target->IsFull() && bottom->GId() == target->TopLiquid()->GId()) {
            engine::Log::info("full");
            if (w_Effect) world().spawn(w_Effect, newPosition1);
          }
        }
        _IsTra = false;
        ResumeStore::Save(*this);
      }));
}

void Level_Manager::CheckAndGameOver() {
  const std::string bottles = std::to_string(_holders.size());
  const bool singleBands = std::all_of(_holders.begin(), _holders.end(), [&](const auto& h) {
    engine::Log::info(bottles);
    return h->Liquids().size() < 2;
  });
  if (!singleBands) return;
  std::map<std::int32_t, int> bottlesOfColour;
  for (const auto& h : _holders)
    if (const Ref<Bottle_Liquid> bottom = h->mLiquid()) ++bottlesOfColour[bottom->GId()];
  const bool distinct = std::all_of(bottlesOfColour.begin(), bottlesOfColour.end(),
                                    [](const auto& entry) { return entry.second == 1; });
  if (distinct) OverTheGame();
}

void Level_Manager::OverTheGame() {
  if (currentState_ != State::Playing) return;
  PlayClipIfCan(_winClip, 0.35f);
  currentState_ = State::Over;
  // A won level stays won: there is nothing left to take back.
  _undoStack.clear();
  _redoStack.clear();
  // The progress goes in with the attempt's best result, both or neither.
  attempt_.RecordWin();
  ResumeStore::Forget(gameMode_, level_.no);
  if (LevelCom.has_subscribers()) LevelCom.raise();
}

void Level_Manager::PlayClipIfCan(const engine::AudioClip& clip, float volume) {
  Bottle_Holder::_PlayClip(clip, volume);
}

Level_Manager::MoveData Level_Manager::PourRecord(const Ref<Bottle_Holder>& from,
                                                  const Ref<Bottle_Holder>& to,
                                                  const PourDecision& decision) const {
  MoveData move;
  move.FromHolder = from;
  move.ToHolder = to;
  move.Liquid = from->TopLiquid();
  move.Pour = {PlaceOf(*from), PlaceOf(*to)};
  move.GroupId = move.Liquid->GId();
  move.Amount = decision.amount;
  move.FromBefore = from->Bands();
  move.ToBefore = to->Bands();
  return move;
}

int Level_Manager::PlaceOf(const Bottle_Holder& holder) const {
  const auto at = std::find_if(_holders.begin(), _holders.end(),
                               [&](const Ref<Bottle_Holder>& h) { return h.get() == &holder; });
  return at == _holders.end() ? -1 : static_cast<int>(at - _holders.begin());
}

void Level_Manager::OnClickUndo() {
  if (currentState_ != State::Playing || _IsTra || _undoStack.empty()) return;
  MoveData move = _undoStack.back();
  _undoStack.pop_back();
  _redoStack.push_back(move);
  attempt_.Undone();
  // A lifted bottle whose liquid changes under it could be left lifted and empty.
  for (const auto& h : _holders)
    if (h && h->IsPen()) h->_ClcPending();
  // The two bottles get back what they held, not a sum worked backwards: heights that are
  // not whole units come back to the last bit.
  if (!move.FromHolder || !move.ToHolder) return;
  move.FromHolder->RestoreBands(move.FromBefore);
  move.ToHolder->RestoreBands(move.ToBefore);
  ResumeStore::Save(*this);
}

void Level_Manager::OnClickRedo() {
  if (currentState_ != State::Playing || _IsTra || _redoStack.empty()) return;
  const MoveData move = _redoStack.back();
  _redoStack.pop_back();
  if (!move.FromHolder || !move.ToHolder) return;
  // Only undo and redo have touched the bottles since this pour was taken back, so they hold
  // what they held before it and the rules allow it again.
  const PourDecision decision = PourDecision::Of(*move.FromHolder, *move.ToHolder);
  if (!decision.allowed()) {
    engine::Log::error("The pour to redo no longer fits the board; the redo list is dropped");
    _redoStack.clear();
    return;
  }
  // The pouring bottle flies from where it stands, lifted or not; any other lifted one goes
  // down first, as a tap on a target would leave it.
  for (const auto& h : _holders)
    if (h && h->IsPen() && h != move.FromHolder) h->_ClcPending();
  StartPour(move.FromHolder, move.ToHolder, decision);
}

void Level_Manager::showwww() {
  addbottlecheck = true;
  if (ShowRewardedAdsHook) ShowRewardedAdsHook();
}

void Level_Manager::addbottle() {
  if (x > 0 || _holders.empty() || !_holders.back() || !level_.map) return;
  const std::vector<LiquidSequence> map = level_.LiquidDataMap();
  // The last bottle's place, not where it is now: it may be lifted or on its way to a pour.
  const Vec3 p = _holders.back()->OriginalPoint();
  const Ref<Bottle_Holder> holder =
      world().spawn(_holderPrefab, Vec3{p.x + kExtraBottleStep, p.y, p.z})->get<Bottle_Holder>();
  _holders.push_back(holder);
  holder->Init(map.back());
  x = x + 1;
  attempt_.ExtraBottlePlaced();
  KeepInView(*holder);
  ResumeStore::Save(*this);
}

void Level_Manager::KeepInView(const Bottle_Holder& holder) {
  const Ref<engine::BoxArea> area = holder.entity().get<engine::BoxArea>();
  if (!_camera || !area) return;
  engine::Transform& eye = _camera->transform();
  Vec3 centre = eye.position();
  const float half = _camera->view_width() * 0.5f;
  const engine::Bounds box = area->bounds();
  if (box.min().x >= centre.x - half && box.max().x <= centre.x + half) return;
  // Centred on every bottle's place when they all fit; otherwise just far enough for the
  // new one. Places, not poses: another bottle may be lifted or pouring right now.
  const float width = box.max().x - box.min().x;
  float left = box.min().x;
  float right = box.max().x;
  for (const auto& h : _holders)
    if (h) {
      left = std::min(left, h->OriginalPoint().x - width * 0.5f);
      right = std::max(right, h->OriginalPoint().x + width * 0.5f);
    }
  if (right - left <= 2 * half)
    centre.x = (left + right) * 0.5f;
  else if (box.max().x > centre.x + half)
    centre.x = box.max().x - half;
  else
    centre.x = box.min().x + half;
  eye.set_position(centre);
}

void Level_Manager::rev() {
  const Ref<engine::Entity> bottle = world().find("Holder(Clone)");
  if (!bottle) return;
  if (const Ref<Bottle_Holder> holder = bottle->get<Bottle_Holder>()) holder->reverse();
}
