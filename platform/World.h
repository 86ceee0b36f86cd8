#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Entity.h"
#include "platform/RoutineScheduler.h"
#include "platform/System.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/Vec3.h"

namespace engine {

// The running game: every entity, the scenes, the frame loop and its clock. One world is
// current at a time (the last one made); game code reaches it through World::current().
//
// One frame: input, first-in-play hooks, per-frame hooks, routines, delayed calls,
// animation, end-of-frame destroys, a pending scene load, drawing.
class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world made last and not yet destroyed.
  static World& current();
  static bool exists();

  // A new active entity at the root (or under `parent`).
  Entity& create(std::string name, Transform* parent = nullptr);
  // A copy of a template's tree named "<template name>(Clone)", at a world point with no
  // rotation, or under a parent at its origin. Hooks run once the whole tree is built.
  Ref<Entity> spawn(const Template& tmpl, Vec3 position);
  Ref<Entity> spawn(const Template& tmpl, Transform& parent);

  // The first active entity with this name, in the scene or among the kept ones.
  Ref<Entity> find(std::string_view name) const;
  // The first live entity with this name, active or not (for scripted checks).
  Ref<Entity> find_any(std::string_view name) const;
  // The first live component of type T on an active entity.
  template <class T>
  Ref<T> find_component() const {
    for (const auto& e : entities_)
      if (e->alive() && e->active_in_hierarchy())
        if (auto r = e->get<T>()) return r;
    return {};
  }
  template <class T>
  std::vector<Ref<T>> find_components() const {
    std::vector<Ref<T>> found;
    for (const auto& e : entities_)
      if (e->alive() && e->active_in_hierarchy())
        for (auto& r : e->get_all<T>()) found.push_back(r);
    return found;
  }

  // Destroys at the end of the current frame.
  void destroy(Entity& e);
  void destroy(Component& c);
  // Destroys at once: hooks run and every reference reads as empty before this returns.
  void destroy_now(Entity& e);
  void destroy_now(Component& c);

  // Registers a scene; the first one registered is the start scene.
  void add_scene(std::string name, SceneBuilder build);
  bool has_scene(std::string_view name) const;
  // Replaces the current scene after this frame; an unknown name is logged and ignored.
  void load_scene(std::string_view name);
  // Loads the start scene now (before the first frame).
  void start();
  const std::string& scene_name() const { return scene_; }

  // Steps one frame of `unscaled_seconds` (clamped to the clock's largest step).
  void step(float unscaled_seconds);
  // Steps one frame of any length: a loop that slept while nothing moved brings the clock
  // up to date this way, so timers keep real time.
  void step_unclamped(float unscaled_seconds);
  // Real seconds until a routine, a delayed call or a service is due to change something
  // by itself; 0 when something wants the very next frame, infinity when nothing waits.
  double seconds_until_due() const;
  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }

  // Adds a backend service to the frame loop; the world owns it.
  template <class S>
  S& add_system(std::unique_ptr<S> system) {
    S& s = *system;
    systems_.push_back(std::move(system));
    return s;
  }
  template <class S>
  S* system() const {
    for (const auto& s : systems_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }

  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

  // Every entity in creation order, destroyed ones excluded only after the frame ends.
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }

  // Used by Component::call_later.
  void call_later(Ref<Component> target, std::string operation, float seconds);
  // Runs when a scene has been replaced (e.g. the store folds its log then).
  void on_scene_loaded(std::function<void(const std::string&)> hook);

 private:
  struct Scene {
    std::string name;
    SceneBuilder build;
  };
  struct DelayedCall {
    Ref<Component> target;
    std::string operation;
    double due;
    std::uint64_t frame;
  };

  void build_scene(const Scene& scene);
  void wake_built(std::size_t first_new);
  void run_delayed_calls();
  void destroy_pending();
  void compact();
  void destroy_tree(Entity& e);

  Clock clock_;
  Clock* previous_clock_;
  World* previous_world_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Scene> scenes_;
  std::string scene_;
  std::string pending_scene_;
  std::vector<Ref<Entity>> doomed_entities_;
  std::vector<Ref<Component>> doomed_components_;
  std::vector<DelayedCall> delayed_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::function<void(const std::string&)>> scene_hooks_;
  bool needs_compaction_ = false;
};

}  // namespace engine
