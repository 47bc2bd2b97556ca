/*
 * Drives a component's life from three facts: whether it is enabled, whether its object is active,
 * and whether it is being finished. Refresh compares these with what has already run and issues
 * the callbacks that are due, so callers change a flag and then call it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Hometide {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Wait(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::DestroyComponent() { PerRun<World>().Doom(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !object().IsActiveInHierarchy()) {
    LogWarning("A routine was not started, because \"{}\" is inactive.", object().name);
    return {};
  }
  _ownsRoutines = true;
  return RunRoutine(this, std::move(routine));
}

RoutineId Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  if (std::exchange(_ownsRoutines, false)) StopRoutines(this);
}

// The base version sets a bit only when no override replaced it, which marks this pass as idle.
void Component::OnFixedStep() { _idlePasses |= static_cast<uint8_t>(World::Pass::FixedStep); }

void Component::OnFrame() { _idlePasses |= static_cast<uint8_t>(World::Pass::Frame); }

void Component::OnLateFrame() { _idlePasses |= static_cast<uint8_t>(World::Pass::LateFrame); }

void Component::Refresh() {
  if (_building) return;
  const auto present = [this] { return !_finishing && object().IsActiveInHierarchy(); };
  if (!_created && present()) {
    _created = true;
    PerRun<World>().Enlist(*this);
    // Held back, so that nothing it does can enable it before `OnCreate` returns.
    _building = true;
    Guarded([this] { OnCreate(); });
    _building = false;
  }
  // Disabling alone leaves the component present, so its routines go on.
  if (!present()) StopAllRoutines();
  if (_running == (_enabled && present())) return;
  // Flipped before the callback: if OnEnable disables the component, the nested Refresh sees it
  // running and calls OnDisable at once.
  _running = !_running;
  Guarded([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (!IsAlive()) return;
  // Makes Refresh treat the component as absent, so OnDisable comes before OnDestroy.
  _finishing = true;
  Refresh();
  if (_created) Guarded([this] { OnDestroy(); });
  Expire();
}

}  // namespace Hometide
