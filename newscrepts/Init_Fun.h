#pragma once

// Something that is set up once by a call of Init, with the item it needs (Init_Fun<T>) or
// without one (Init_Fun<>).
template <class T = void>
class Init_Fun {
 public:
  virtual ~Init_Fun() = default;
  virtual bool Initialized() const = 0;
  virtual void Init(const T& item) = 0;
};

template <>
class Init_Fun<void> {
 public:
  virtual ~Init_Fun() = default;
  virtual bool Initialized() const = 0;
  virtual void Init() = 0;
};
