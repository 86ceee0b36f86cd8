/*
 * Runs a game's entities, scenes, systems and delayed calls, one frame per step(). Creation takes
 * effect at once, while destroy() and load_scene() only note a request that step() carries out
 * near the end of the frame. Destruction has two stages: destroy_tree() ends lifetimes, and
 * compact(), told by needs_compaction_, later frees the memory. Building a template or scene holds
 * the lifecycle until the whole tree stands, and wake_built() then wakes what was added.
 */
#include "platform/World.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Errors.h"
#include "engine/core/Guarded.h"
#include "engine/core/Lifecycle.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace engine {

namespace {

World* g_world = nullptr;

}  // namespace

// Worlds nest: each remembers the world and clock it replaced and puts them back when it ends.
// They must therefore be destroyed in reverse order of creation.
World::World() : previous_clock_(Clock::current()), previous_world_(g_world) {
  g_world = this;
  Clock::set_current(&clock_);
}

World::~World() {
  for (const auto& e : entities_)
    if (e->alive() && !e->transform().parent()) destroy_tree(*e);
  compact();
  systems_.clear();
  // Done last, so code that runs while the entities and systems go still finds this world and its
  // clock current.
  g_world = previous_world_;
  Clock::set_current(previous_clock_);
}

World& World::current() {
  if (!g_world) throw InvalidOperation();
  return *g_world;
}

bool World::exists() { return g_world != nullptr; }

// Each entity has its own heap block, so the returned reference survives growth of entities_ and
// ends only when the entity is erased.
Entity& World::create(std::string name, Transform* parent) {
  entities_.push_back(std::make_unique<Entity>(*this, std::move(name)));
  Entity& e = *entities_.back();
  if (parent) e.transform().set_parent(parent, false);
  return e;
}

Ref<Entity> World::spawn(const Template& tmpl, Vec3 position) {
  // New entities are appended, so this index marks where the root and everything its builder adds
  // begin.
  const std::size_t first = entities_.size();
  Lifecycle::hold();
  Entity& root = create(tmpl.name + "(Clone)");
  if (tmpl.build) guarded("Building template \"" + tmpl.name + "\"", [&] { tmpl.build(root); });
  // Set after the build, overriding whatever the builder gave the root, but before anything wakes
  // and could read the position.
  root.transform().set_local_position(position);
  root.transform().set_local_rotation(Quat::identity());
  Lifecycle::release();
  Ref<Entity> result = root.ref();
  wake_built(first);
  return result;
}

Ref<Entity> World::spawn(const Template& tmpl, Transform& parent) {
  const std::size_t first = entities_.size();
  Lifecycle::hold();
  // Here the parent is in place before the builder runs, and the root keeps the local position and
  // rotation that the builder leaves.
  Entity& root = create(tmpl.name + "(Clone)", &parent);
  if (tmpl.build) guarded("Building template \"" + tmpl.name + "\"", [&] { tmpl.build(root); });
  Lifecycle::release();
  Ref<Entity> result = root.ref();
  wake_built(first);
  return result;
}

void World::wake_built(std::size_t first_new) {
  // A spawn inside another build is still held by the outer one and leaves the waking to it. If
  // the outer build began at index 10 and the inner at 12, the outer pass covers both from 10 on.
  if (Lifecycle::holding()) return;
  // Indexes and a fresh size() stay valid when a waking component appends entities, where
  // iterators would not.
  for (std::size_t i = first_new; i < entities_.size(); ++i) {
    Entity& e = *entities_[i];
    if (!e.alive() || !e.active_in_hierarchy()) continue;
    for (std::size_t j = 0; j < e.components_.size(); ++j) Lifecycle::wake(*e.components_[j]);
  }
}

// Returns the earliest created match, skipping inactive entities, or an empty Ref.
Ref<Entity> World::find(std::string_view name) const {
  for (const auto& e : entities_)
    if (e->alive() && e->name() == name && e->active_in_hierarchy()) return e->ref();
  return {};
}

Ref<Entity> World::find_any(std::string_view name) const {
  for (const auto& e : entities_)
    if (e->alive() && e->name() == name) return e->ref();
  return {};
}

// Queuing an entity twice does no harm, since destroy_tree() returns at once for a dead one.
void World::destroy(Entity& e) { doomed_entities_.push_back(e.ref()); }
void World::destroy(Component& c) { doomed_components_.push_back(make_ref(c)); }

void World::destroy_now(Entity& e) {
  destroy_tree(e);
  needs_compaction_ = true;
}

void World::destroy_now(Component& c) {
  Lifecycle::destroy(c);
  needs_compaction_ = true;
}

void World::destroy_tree(Entity& e) {
  if (!e.alive()) return;
  for (std::size_t i = 0; i < e.components_.size(); ++i) Lifecycle::destroy(*e.components_[i]);
  // A copy, because each child erases itself from this entity's children_ as it is destroyed.
  const auto children = e.transform().children();
  for (Transform* child : children) destroy_tree(child->entity());
  if (Transform* parent = e.transform().parent()) std::erase(parent->children_, &e.transform());
  e.transform().parent_ = nullptr;
  e.end_lifetime();
  needs_compaction_ = true;
}

// Raw pointers to dead entities and components dangle from here on, so step() calls this only
// after its entity loops.
void World::compact() {
  if (!needs_compaction_) return;
  needs_compaction_ = false;
  for (const auto& e : entities_)
    std::erase_if(e->components_, [](const std::unique_ptr<Component>& c) { return !c->alive(); });
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return !e->alive(); });
}

void World::add_scene(std::string name, SceneBuilder build) {
  scenes_.push_back({std::move(name), std::move(build)});
}

bool World::has_scene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [&](const Scene& s) { return s.name == name; });
}

void World::load_scene(std::string_view name) {
  if (!has_scene(name)) {
    Log::error("Scene \"" + std::string(name) + "\" is not registered; the current scene stays");
    return;
  }
  // The last valid request before the switch wins; an unknown name leaves an earlier request in
  // place.
  pending_scene_ = std::string(name);
}

void World::start() {
  if (scenes_.empty()) {
    Log::error("No scene is registered; register one with add_scene before start");
    return;
  }
  build_scene(scenes_.front());
}

void World::on_scene_loaded(std::function<void(const std::string&)> hook) {
  scene_hooks_.push_back(std::move(hook));
}

void World::build_scene(const Scene& scene) {
  // Collected before any is destroyed, as destroying alters the hierarchy being tested. A kept
  // root survives with its children, but a kept child of an ordinary root goes with that root.
  const auto roots = [&] {
    std::vector<Entity*> r;
    for (const auto& e : entities_)
      if (e->alive() && !e->transform().parent() && !e->kept_) r.push_back(e.get());
    return r;
  }();
  for (Entity* e : roots) destroy_tree(*e);
  compact();

  scene_ = scene.name;
  // Read after compact(), which shifts indexes: if two of seven entities are kept, the new scene
  // starts at 2, not 7.
  const std::size_t first = entities_.size();
  Lifecycle::hold();
  guarded("Building scene \"" + scene.name + "\"", [&] { scene.build(*this); });
  Lifecycle::release();
  wake_built(first);
  for (const auto& hook : scene_hooks_) guarded("A scene-loaded hook", [&] { hook(scene_); });
}

void World::call_later(Ref<Component> target, std::string operation, float seconds) {
  delayed_.push_back({std::move(target), std::move(operation), clock_.now + seconds, clock_.frame});
}

void World::run_delayed_calls() {
  // Due calls are moved out before any runs, because an operation may itself use call_later() and
  // change delayed_.
  std::vector<DelayedCall> due;
  std::erase_if(delayed_, [&](DelayedCall& d) {
    if (!d.target) return true;
    // A call waits for a later frame even with a delay of 0: one queued in frame 7 runs in frame 8
    // at the earliest.
    if (clock_.frame <= d.frame || clock_.now < d.due) return false;
    due.push_back(std::move(d));
    return true;
  });
  for (DelayedCall& d : due) {
    // Looked up again because an earlier call of this batch may have destroyed the target. An
    // operation the component doesn't have is dropped silently.
    Component* c = d.target.get();
    if (!c) continue;
    auto it = c->operations_.find(d.operation);
    if (it == c->operations_.end()) continue;
    guarded("The delayed call of \"" + d.operation + "\" on '" + c->entity().name() + "'",
            [&] { it->second(); });
  }
}

void World::destroy_pending() {
  // Both lists are emptied first, so requests made during destruction wait for the next frame
  // instead of changing the list being walked.
  auto entities = std::move(doomed_entities_);
  auto components = std::move(doomed_components_);
  doomed_entities_.clear();
  doomed_components_.clear();
  for (auto& c : components)
    if (auto* p = c.get()) destroy_now(*p);
  for (auto& e : entities)
    if (auto* p = e.get()) destroy_now(*p);
}

void World::step_unclamped(float unscaled_seconds) {
  // The cap is only ever raised, and for this step alone: with a cap of 0.1, passing 0.5 makes it
  // 0.5, while passing 0.05 leaves it.
  const float clamp = std::exchange(clock_.max_delta, std::max(clock_.max_delta, unscaled_seconds));
  step(unscaled_seconds);
  clock_.max_delta = clamp;
}

double World::seconds_until_due() const {
  double soonest = routines_.seconds_until_due();
  for (const DelayedCall& d : delayed_) {
    if (!d.target) continue;
    if (d.frame >= clock_.frame) return 0;
    // The due time is in game time, so it is converted: 2 s left at scale 0.5 take 4 real seconds,
    // and at scale 0 the call never comes due.
    soonest = std::min(soonest, clock_.scale > 0 ? (d.due - clock_.now) / clock_.scale
                                                 : std::numeric_limits<double>::infinity());
  }
  for (const auto& s : systems_) soonest = std::min(soonest, s->seconds_until_due());
  if (!pending_scene_.empty()) return 0;
  return std::max(0.0, soonest);
}

void World::step(float unscaled_seconds) {
  clock_.advance(unscaled_seconds);
  for (std::size_t i = 0; i < systems_.size(); ++i)
    guarded("Input", [&] { systems_[i]->input(*this); });
  // Events fed since the last frame become this frame's input.
  Input::begin_frame();

  for (std::size_t i = 0; i < entities_.size(); ++i) {
    Entity& e = *entities_[i];
    for (std::size_t j = 0; j < e.components_.size(); ++j) Lifecycle::start(*e.components_[j]);
  }
  for (std::size_t i = 0; i < entities_.size(); ++i) {
    Entity& e = *entities_[i];
    for (std::size_t j = 0; j < e.components_.size(); ++j) Lifecycle::frame(*e.components_[j]);
  }
  routines_.resume_due();
  run_delayed_calls();
  for (std::size_t i = 0; i < systems_.size(); ++i)
    guarded("Animation", [&] { systems_[i]->late(*this); });

  destroy_pending();
  compact();
  if (!pending_scene_.empty()) {
    // Cleared before building, so a load_scene() made by the new scene's own code stays pending
    // for the next frame. The switch comes before rendering, so this frame already draws the new
    // scene.
    const std::string name = std::exchange(pending_scene_, {});
    for (const Scene& s : scenes_)
      if (s.name == name) {
        build_scene(s);
        break;
      }
  }
  for (std::size_t i = 0; i < systems_.size(); ++i)
    guarded("Drawing", [&] { systems_[i]->render(*this); });
}

}  // namespace engine
