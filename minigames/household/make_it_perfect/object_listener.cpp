/*
 * Strikes each tapped thing off the crooked ones, and completes the level when none is left.
 */
#include "minigames/household/make_it_perfect/object_listener.h"

#include "engine/input/haptics.h"

namespace Hometide::MakeItPerfect {

void ObjectListener::OnFirstFrame() {
  // Things have to be in perfectObjects by the first frame, or their taps go unheard.
  for (const auto& crooked : perfectObjects) crooked->OnPublishEvent.Set(this, &ObjectListener::ObjectListen);
}

void ObjectListener::ObjectListen(ObjectDedicater& straightened) {
  std::erase(perfectObjects, Handle<ObjectDedicater>(straightened));
  Haptics::Play(Haptic::MediumImpact);
  if (!perfectObjects.empty()) return;
  LevelManager::Instance->LevelCompleted();
  onPerfect();
}

}  // namespace Hometide::MakeItPerfect
