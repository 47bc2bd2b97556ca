/*
 * Tells the live `LevelListener` objects when a level is initialized, started, finished or closed.
 * `Register` enters an object in the shared live list, `OnDestroy` takes it out, and the static
 * triggers walk that list in order.
 */
#include "template/singleton_behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/live.h"

namespace Hometide {
namespace {

/// By index, since a listener may create or destroy others.
template <class Notify>
void NotifyAll(Notify notify) {
  const auto& listeners = Live<LevelListener>::All();
  // The size is read again before each call, so the index stays within a list that a callback has
  // shortened.
  for (size_t i = 0; i < listeners.size(); ++i) Guarded([&] { notify(*listeners[i]); });
}

}  // namespace

void LevelListener::TriggerLevelInitialized() {
  NotifyAll([](LevelListener& each) { each.OnLevelInitialized(); });
}

void LevelListener::TriggerLevelStarted() {
  NotifyAll([](LevelListener& each) { each.OnLevelStarted(); });
}

void LevelListener::TriggerLevelFinished(bool success) {
  NotifyAll([success](LevelListener& each) { each.OnLevelFinished(success); });
}

void LevelListener::TriggerLevelClosed() {
  NotifyAll([](LevelListener& each) { each.OnLevelClosed(); });
}

void LevelListener::Register() { Live<LevelListener>::Add(*this); }

// A derived class with its own `OnDestroy` must still call this one, or its entry stays in the
// list that `NotifyAll` walks.
void LevelListener::OnDestroy() { Live<LevelListener>::Remove(*this); }

}  // namespace Hometide
