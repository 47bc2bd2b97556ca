#pragma once

#include "engine/scene/component.h"

namespace Hometide::MiniGame {

/// A component of which a scene wants one. The first stays; a later one removes itself. Unlike the
/// template's singleton it gets no level notifications. Overrides call the base version first.
template <class T>
class SingletonBehaviour : public Component {
public:
  static inline Handle<T> Instance;

  static bool IsInstanceExists() { return static_cast<bool>(Instance); }

protected:
  void OnCreate() override {
    if (Instance) return DestroyComponent();
    Instance = static_cast<T*>(this);
  }
};

/// A component whose first instance in a scene is reached through `instance`. Later ones are left alone.
/// An override of `OnCreate` calls `MakeInstance` first.
template <class T>
class FirstInstance : public Component {
public:
  static inline Handle<T> instance;

protected:
  void OnCreate() override { MakeInstance(); }

  void MakeInstance() {
    if (!instance) instance = static_cast<T*>(this);
  }
};

}  // namespace Hometide::MiniGame
