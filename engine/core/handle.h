#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace Hometide {

/// The base of everything that a `Handle` can point at.
class Tracked {
public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return *_alive; }

protected:
  /// Empties every handle to this, ahead of the destructor.
  void Expire() { *_alive = false; }

private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// A type's name as the source spells it, for messages.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A weak reference that reads as empty once its target is destroyed. Following an empty one throws.
/// It converts from a pointer or a reference, and `T` need only be complete where that happens.
template <class T>
class Handle {
public:
  Handle() = default;

  Handle(std::nullptr_t) {}

  Handle(T* target)
      : _target(target), _alive(target ? static_cast<const Tracked*>(target)->_alive : nullptr) {}

  Handle(T& target) : Handle(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : _target(other.Get()), _alive(other._alive) {}

  /// The target, or null.
  T* Get() const { return _alive && *_alive ? _target : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &**this; }

  T& operator*() const {
    if (!Get()) ThrowEmptyHandle(typeid(T*));
    return *_target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
  template <class>
  friend class Handle;

  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Tracked> T>
Handle(T&) -> Handle<T>;

}  // namespace Hometide
