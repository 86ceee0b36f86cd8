#pragma once
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/World.h"

// Base of the managers that exist once and outlive scene changes. T is the deriving class.
//
// The first T to be created becomes Instance() and is kept across scenes; a later T, such as
// the one in a scene that is loaded again, removes its whole entity at the end of the frame
// and never runs OnInit. Once the instance is destroyed, Instance() reads as empty and the next
// T to be created takes its place.
template <class T>
class Singleton : public engine::Component {
 public:
  // The live instance, or empty.
  static engine::Ref<T> Instance() { return instance_; }

 protected:
  // Start-up work of the instance in charge; runs once, on that instance only.
  virtual void OnInit() {}

  // Final: an override that skipped this would break the one-instance rule, so derived
  // classes put their start-up work in OnInit instead.
  void on_create() final {
    if (!instance_) {
      instance_ = engine::make_ref(static_cast<T&>(*this));
      entity().keep_across_scenes();
      OnInit();
    } else if (instance_.get() != this) {
      world().destroy(entity());
    }
  }

 private:
  // A reference, not a pointer: it empties itself when the instance (or its whole world) goes.
  static inline engine::Ref<T> instance_;
};
