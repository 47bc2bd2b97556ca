#pragma once

#include "engine/scene/component.h"

namespace Hometide {

/// What every template singleton hears of a level's life.
class LevelListener : public Component {
public:
  /// Each of these calls the matching method of every live singleton, oldest first.
  static void TriggerLevelInitialized();
  static void TriggerLevelStarted();
  static void TriggerLevelFinished(bool success);
  /// Sent between the fade-out and the loading of the next scene.
  static void TriggerLevelClosed();

protected:
  virtual void OnLevelInitialized() {}

  virtual void OnLevelStarted() {}

  virtual void OnLevelFinished(bool success) {}

  virtual void OnLevelClosed() {}

  void Register();
  void OnDestroy() override;
};

/// A component of which one is wanted. The first stays; a later one removes itself. Overrides of `OnCreate`
/// and `OnDestroy` call the base version first.
template <class T>
class SingletonBehaviour : public LevelListener {
public:
  static inline Handle<T> Instance;

protected:
  void OnCreate() override {
    if (Instance) return DestroyComponent();
    Instance = static_cast<T*>(this);
    Register();
  }
};

}  // namespace Hometide
