#include "minigames/household/battery/object_listener.h"

#include "engine/input/haptics.h"
#include "engine/tween/tween.h"

namespace Hometide::Battery {

void ObjectListener::OnFirstFrame() {
  // A part that has no motion can never move, so the level does not wait for it.
  std::erase_if(perfectObjects,
                [](const ObjectState& entry) { return entry.PerfectObject->Motions.empty(); });
  for (const ObjectState& entry : perfectObjects)
    entry.PerfectObject->OnPublishEvent.Set(this, &ObjectListener::ObjectListen);
}

void ObjectListener::ObjectListen(ObjectHandler& part) {
  for (ObjectState& entry : perfectObjects) {
    if (entry.PerfectObject == &part) entry.State = !entry.State;
  }
  Haptics::Play(Haptic::MediumImpact);
  onPartMoved(part);
  if (!std::ranges::all_of(perfectObjects, &ObjectState::State)) return;
  for (const ObjectState& entry : perfectObjects) entry.PerfectObject->SetEnabled(false);
  // The cheer waits for the last part, often the lid, to land: it must not tilt the device with the lid still
  // half open over the batteries.
  DelayedCall(*this, part.timeSpeed, [this] {
    LevelManager::Instance->LevelCompleted();
    onRepaired();
  });
}

}  // namespace Hometide::Battery
