#pragma once

#include <functional>

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace Hometide {

/// A pool of scene objects or components. They come back in a shuffled order, and destroyed ones are skipped.
template <class T>
class SimplePool {
public:
  using Create = std::function<T*()>;
  using Callback = std::function<void(T&)>;

  SimplePool(int initialSize, Create create, Callback onPush = nullptr, Callback onPop = nullptr)
      : _create(std::move(create)), _onPush(std::move(onPush)), _onPop(std::move(onPop)) {
    Populate(initialSize);
  }

  int Count() const { return static_cast<int>(_pool.size()); }

  /// Adds new objects until it holds `capacity`, or creation gives nothing.
  void Populate(int capacity) {
    while (Count() < capacity) {
      T* created = _create();
      if (!created) return;
      Push(created);
    }
  }

  /// Empty only if the pool is, and creation gives nothing.
  Handle<T> Pop() {
    Handle<T> result;
    for (; !result && !_pool.empty(); _pool.pop_back()) result = _pool.back();
    if (!result) result = _create();
    if (result && _onPop) _onPop(*result);
    return result;
  }

  void Push(const Handle<T>& item) {
    if (!item) return;
    if (_onPush) _onPush(*item);
    _pool.push_back(item);
    if (Count() > 1) std::swap(_pool[_random.Range(0, Count() - 1)], _pool.back());
  }

  /// Moves what is pooled out of a scene that is about to end.
  void KeepAcrossSceneLoads() {
    std::erase(_pool, Handle<T>());
    for (const Handle<T>& item : _pool) {
      Object& object = ObjectOf(*item);
      if (!object.Root().IsKept()) object.SetParent(nullptr).KeepAcrossScenes();
    }
  }

private:
  static Object& ObjectOf(Object& object) { return object; }

  static Object& ObjectOf(Component& component) { return component.object(); }

  std::vector<Handle<T>> _pool;
  Create _create;
  Callback _onPush;
  Callback _onPop;
  RandomStream _random;
};

}  // namespace Hometide
