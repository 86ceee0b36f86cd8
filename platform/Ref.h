#pragma once
#include <memory>
#include <type_traits>

#include "base/Errors.h"

namespace engine {

template <class T>
class Ref;

// Base of everything a Ref can point at. Ending the lifetime empties every Ref at once,
// even though the memory itself is freed later, at a safe point of the frame.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;

  bool alive() const { return token_ != nullptr; }

 protected:
  void end_lifetime() { token_.reset(); }

 private:
  template <class T>
  friend Ref<T> make_ref(T& object);
  std::shared_ptr<char> token_;
};

// A checked, non-owning reference to an entity or component: it reads as empty once the
// object is destroyed, so holders never dangle.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // The object, or nullptr once it is destroyed.
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  // The object; throws MissingValue when it is gone, which the frame loop logs.
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  requires std::is_convertible_v<T*, U*>
  operator Ref<U>() const { return Ref<U>(ptr_, token_); }
  // The same object seen as U, or empty when it is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()), token_);
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  template <class U>
  friend Ref<U> make_ref(U& object);

  Ref(T* p, std::weak_ptr<char> token) : ptr_(p), token_(std::move(token)) {
    if (!p) token_.reset();
  }
  T* checked() const {
    T* p = get();
    if (!p) throw MissingValue("the object behind this reference was destroyed");
    return p;
  }

  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

// A Ref to a live object (empty if the object's lifetime has already ended).
template <class T>
Ref<T> make_ref(T& object) {
  const Lifetime& life = object;
  return Ref<T>(&object, life.token_);
}

}  // namespace engine
