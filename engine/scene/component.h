#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace Hometide {

class Object;

/// A piece of behaviour on a scene object. The engine calls the `On...` methods below; one that throws is
/// logged and the game runs on.
class Component : public Tracked {
public:
  /// The object that carries it. Not yet known in the constructor.
  Object& object() const { return *_object; }

  bool IsEnabled() const { return _enabled; }

  void SetEnabled(bool enabled);

  /// Enabled, on an active object, and past its `OnEnable`.
  bool IsRunning() const { return _running; }

  /// Removes the component, and not its object, at the end of the frame.
  void DestroyComponent();

  /// Runs a routine up to its first wait. It ends when the component is destroyed or its object is
  /// deactivated; disabling the component does not end it.
  RoutineId StartRoutine(Routine routine);

  RoutineId StartRoutine(std::function<Routine()> body) { return StartRoutine(AsRoutine(std::move(body))); }

  /// Calls `action` after a wait in game time.
  RoutineId After(float seconds, std::function<void()> action);
  void StopAllRoutines();

protected:
  /// Once, when the object is first active. Everything built along with it is there and wired.
  virtual void OnCreate() {}

  virtual void OnEnable() {}

  /// Once, before the first of the three callbacks below.
  virtual void OnFirstFrame() {}

  // Overrides of these three must not call the empty version, which takes the component off that list.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  virtual void OnDisable() {}

  /// Only if `OnCreate` ran. Handles to the component read as empty right after it.
  virtual void OnDestroy() {}

  virtual void OnPause(bool paused) {}

  virtual void OnQuit() {}

private:
  friend class Object;
  friend class World;

  /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` are due.
  void Refresh();
  void Finish();

  Object* _object = nullptr;
  bool _enabled = true;
  bool _building = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _finishing = false;
  bool _ownsRoutines = false;
  uint8_t _idlePasses = 0;
};

}  // namespace Hometide
